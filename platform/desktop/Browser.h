#pragma once
// Opens web addresses in the user's browser through SDL_OpenURL.
//
// Only http:// and https:// addresses without spaces or control characters are handed
// over; anything else is refused and logged. The browser is started and not waited for; an
// address that cannot be handed over (no xdg-open on the PATH, SDL's own failure) is logged
// with why, and the game goes on as if it had opened.

#include <functional>
#include <string>

#include "Services.h"

namespace pf {

// True for an address that may be handed to the browser; otherwise why says what is wrong.
bool isOpenableUrl(const std::string& url, std::string* why = nullptr);

class Browser : public BrowserService {
public:
    // What opens an address: 0 when it was handed over, otherwise SDL's error is set.
    using Opener = std::function<int(const char* url)>;
    explicit Browser(Opener opener = nullptr);  // null: SDL_OpenURL, once xdg-open is found

    // The window name is left to the browser: every address opens as the browser likes.
    void open(const std::string& url, const std::string& target) override;

private:
    Opener opener_;
};

}  // namespace pf
