#pragma once
// Opens web addresses in the user's browser through xdg-open.
//
// The program is started with an argument vector (no shell) and not waited for; finished
// children are collected by reap(), which the main loop calls. Only http:// and https://
// addresses without spaces or control characters are opened; anything else is refused
// and logged on stderr.

#include <string>
#include <sys/types.h>
#include <vector>

#include "Services.h"

namespace pf {

// True for an address that may be handed to the browser; otherwise why says what is wrong.
bool isOpenableUrl(const std::string& url, std::string* why = nullptr);

class XdgBrowser : public BrowserService {
public:
    explicit XdgBrowser(std::string program = "xdg-open");
    ~XdgBrowser() override;
    XdgBrowser(const XdgBrowser&) = delete;
    XdgBrowser& operator=(const XdgBrowser&) = delete;

    // The window name is left to the browser: every address opens as the browser likes.
    void open(const std::string& url, const std::string& target) override;
    // The argument vector that open() starts for an address.
    std::vector<std::string> commandFor(const std::string& url) const;
    // Collects children that have ended, without waiting.
    void reap();
    std::size_t running() const { return children_.size(); }
    int started() const { return started_; }

private:
    std::string program_;
    std::vector<pid_t> children_;
    int started_ = 0;
};

}  // namespace pf
