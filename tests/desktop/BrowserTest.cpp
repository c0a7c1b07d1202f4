// Opening web addresses: which addresses are handed to the browser, and what a failure says.

#include <SDL.h>
#include <gtest/gtest.h>

#include "Browser.h"
#include "Helpers.h"

using pf::isOpenableUrl;
using pf::Browser;

TEST(Browser, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    // The scheme is matched without regard to case, and a port, query or fragment does not stop an
    // address from being accepted.
    const std::vector<std::string> good = {
        "https://example.com/escape/privacy",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/Walk?level=1#t",
        "HtTp://example.com:8080/a/b",
        "https://example.com/$(reboot)`id`;&&|'\"",  // odd, but one argument, never a shell's
    };
    for (const auto& u : good) EXPECT_TRUE(isOpenableUrl(u)) << u;

    // The refused addresses lack an http or https scheme, lack a host after the two slashes, start
    // with a dash or space, or contain a blank or control character. The entry with a NUL gives
    // its length, 21: twenty characters up to the last slash, plus the NUL. Without the length the
    // string would end before the NUL, and the plain address would be tested instead.
    const std::vector<std::string> bad = {
        "",
        "example.com/page",
        "file:///etc/passwd",
        "javascript:alert(1)",
        "ftp://example.com/x",
        "mailto:someone@example.com",
        "-https://example.com",
        "--help",
        "https://",
        "https:///path-without-host",
        "https://example.com/with space",
        "https://example.com/\ttab",
        "https://example.com/\nsecond-line",
        std::string("https://example.com/\0x", 21),
        "https://example.com/\x7f",
        " https://example.com",
        "httpx://example.com",
        "https:/example.com",
    };
    for (const auto& u : bad) {
        std::string why;
        EXPECT_FALSE(isOpenableUrl(u, &why)) << u;
        EXPECT_FALSE(why.empty()) << u;
    }
}

TEST(Browser, AnAcceptedAddressIsHandedOverAsItIsAndARefusedOneNeverIs) {
    std::vector<std::string> opened;
    Browser b([&](const char* url) {
        opened.emplace_back(url);
        return 0;
    });
    const std::string odd = "https://example.com/a;b&c=$(x)'q'";
    b.open(odd, "_blank");
    ::testing::internal::CaptureStderr();
    b.open("file:///etc/passwd", "_blank");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(opened, std::vector<std::string>{odd});
    EXPECT_NE(err.find("escape: not opening \"file:///etc/passwd\""), std::string::npos) << err;
}

TEST(Browser, ABrowserThatCannotStartIsLoggedNotFatal) {
    // SDL_SetError stores the text and returns -1, so this one call both fails and supplies the
    // reason expected at the end of the log line.
    Browser b([](const char*) { return SDL_SetError("no browser here"); });
    ::testing::internal::CaptureStderr();
    b.open("https://example.com", "_blank");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("cannot open \"https://example.com\": no browser here"), std::string::npos) << err;
}

// SDL hands the address to xdg-open without waiting for it, so where there is none the
// failure would pass unseen: the browser says so itself.
TEST(Browser, ADesktopThatCannotOpenWebPagesSaysWhy) {
    // With PATH naming only an empty folder, no xdg-open can be found, whatever the machine has
    // installed.
    desktest::TempDir empty;
    const char* before = std::getenv("PATH");
    // The value is copied because setenv may invalidate the pointer from getenv; afterwards that
    // pointer only tells whether PATH was set at all.
    const std::string kept = before ? before : "";
    ::setenv("PATH", empty.path.c_str(), 1);
    Browser b;
    ::testing::internal::CaptureStderr();
    b.open("https://example.com/walkthrough", "_blank");
    const std::string err = ::testing::internal::GetCapturedStderr();
    if (before) ::setenv("PATH", kept.c_str(), 1);
    else ::unsetenv("PATH");
    EXPECT_NE(err.find("escape: cannot open \"https://example.com/walkthrough\": nothing here opens web pages "
                       "(xdg-open is not on the PATH)"),
              std::string::npos)
        << err;
}
