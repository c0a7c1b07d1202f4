/*
 * Filters an address, then passes it to an opener that can be replaced. Browser::open has no
 * result for its caller: a refused address and a failed opener both end as a log line. The default
 * opener first looks for the system's helper program and only then calls SDL.
 */
#include "Browser.h"

#include <SDL.h>

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

#include "Log.h"

namespace pf {

bool isOpenableUrl(const std::string& url, std::string* why) {
    auto no = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (url.empty()) return no("the address is empty");
    // Bytes are taken as unsigned, so UTF-8 bytes from 0x80 up pass instead of turning negative
    // and counting as control characters.
    for (unsigned char c : url)
        if (c <= 0x20 || c == 0x7f) return no("the address holds a space or a control character");
    auto sep = url.find("://");
    if (sep == std::string::npos) return no("the address has no http:// or https:// scheme");
    std::string scheme = url.substr(0, sep);
    std::transform(scheme.begin(), scheme.end(), scheme.begin(), [](unsigned char c) { return std::tolower(c); });
    if (scheme != "http" && scheme != "https") return no("the scheme \"" + url.substr(0, sep) + "\" is not http or https");
    auto hostEnd = url.find_first_of("/?#", sep + 3);
    if (hostEnd == sep + 3 || sep + 3 == url.size()) return no("the address names no host");
    if (why) why->clear();
    return true;
}

namespace {

// What SDL_OpenURL hands an address to on this system.
constexpr const char* kSystemOpener = "xdg-open";

bool onPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "");
    // An empty PATH entry means the working folder.
    for (std::string dir; std::getline(dirs, dir, ':');)
        if (::access(((dir.empty() ? "." : dir) + "/" + program).c_str(), X_OK) == 0) return true;
    return false;
}

// SDL starts the opener without waiting for it, so a system without one looks like success:
// that case is told apart here.
int systemOpen(const char* url) {
    // SDL_SetError returns -1, which open() reads as failure and logs.
    if (!onPath(kSystemOpener)) return SDL_SetError("nothing here opens web pages (%s is not on the PATH)", kSystemOpener);
    return SDL_OpenURL(url);
}

}  // namespace

Browser::Browser(Opener opener) : opener_(opener ? std::move(opener) : Opener(systemOpen)) {}

void Browser::open(const std::string& url, const std::string& /*target*/) {
    std::string why;
    if (!isOpenableUrl(url, &why)) {
        pf::log("not opening \"" + url + "\": " + why);
        return;
    }
    if (opener_(url.c_str()) != 0) pf::log("cannot open \"" + url + "\": " + SDL_GetError());
}

}  // namespace pf
