/*
 * Checks an address, then starts a separate program with it. open() first collects finished
 * children, then validates, spawns and remembers the new pid, which stays in children_ until
 * reap() finds the process gone. A refusal or failed start changes neither started_ nor children_.
 */
#include "XdgBrowser.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <iostream>

extern char** environ;

namespace pf {

bool isOpenableUrl(const std::string& url, std::string* why) {
    auto no = [&](const std::string& w) {
        if (why) *why = w;
        return false;
    };
    if (url.empty()) return no("the address is empty");
    // Read as unsigned, UTF-8 bytes above 0x7f pass; as signed chars they would be negative and
    // refused.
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

XdgBrowser::XdgBrowser(std::string program) : program_(std::move(program)) {}

XdgBrowser::~XdgBrowser() { reap(); }

std::vector<std::string> XdgBrowser::commandFor(const std::string& url) const { return {program_, url}; }

void XdgBrowser::open(const std::string& url, const std::string& /*target*/) {
    reap();
    std::string why;
    if (!isOpenableUrl(url, &why)) {
        std::cerr << "escape: not opening \"" << url << "\": " << why << "\n";
        return;
    }
    std::vector<std::string> args = commandFor(url);
    std::vector<char*> argv;
    // argv points into the strings of args, so args must stay unchanged until the spawn returns.
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    int rc = ::posix_spawnp(&pid, program_.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns the error number itself, so errno is not read.
    if (rc != 0) {
        std::cerr << "escape: cannot start " << program_ << " for \"" << url << "\": " << std::strerror(rc) << "\n";
        return;
    }
    ++started_;
    children_.push_back(pid);
}

void XdgBrowser::reap() {
    std::erase_if(children_, [](pid_t pid) {
        int status = 0;
        pid_t r = ::waitpid(pid, &status, WNOHANG);
        // A result of 0 means still running. ECHILD means there is no such child to wait for, so
        // keeping the pid would count it as running for good.
        return r == pid || (r < 0 && errno == ECHILD);
    });
}

}  // namespace pf
