// Opening web addresses: which addresses are handed over, and how (an argument vector).

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "XdgBrowser.h"

using pf::isOpenableUrl;
using pf::XdgBrowser;

TEST(XdgBrowser, OnlyPlainHttpAndHttpsAddressesAreOpened) {
    const std::vector<std::string> good = {
        "https://example.com/escape/privacy",
        "http://example.com",
        "HTTPS://EXAMPLE.COM/Walk?level=1#t",
        "HtTp://example.com:8080/a/b",
        "https://example.com/$(reboot)`id`;&&|'\"",  // odd, but one argument, never a shell's
    };
    for (const auto& u : good) EXPECT_TRUE(isOpenableUrl(u)) << u;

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

TEST(XdgBrowser, TheAddressIsOneArgumentOfXdgOpen) {
    XdgBrowser b;
    const std::string url = "https://example.com/a;b&c=$(x) 'q'";
    EXPECT_EQ(b.commandFor(url), (std::vector<std::string>{"xdg-open", url}));
}

TEST(XdgBrowser, ARefusedAddressStartsNothingAndIsLogged) {
    XdgBrowser b("true");
    ::testing::internal::CaptureStderr();
    b.open("file:///etc/passwd", "_blank");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("file:///etc/passwd"), std::string::npos) << err;
    EXPECT_EQ(b.started(), 0);
    EXPECT_EQ(b.running(), 0u);
}

TEST(XdgBrowser, AStartedProgramIsNotWaitedForAndIsCollectedLater) {
    // "true" stands in for xdg-open: it ends at once and opens nothing.
    XdgBrowser b("true");
    b.open("https://example.com/escape", "_blank");
    EXPECT_EQ(b.started(), 1);
    ASSERT_EQ(b.running(), 1u);
    // Wait, without collecting it, until the child has ended; then reap() collects it.
    siginfo_t info{};
    ASSERT_EQ(::waitid(P_ALL, 0, &info, WEXITED | WNOWAIT), 0);
    b.reap();
    EXPECT_EQ(b.running(), 0u);
}

TEST(XdgBrowser, AMissingProgramIsReportedNotFatal) {
    XdgBrowser b("escape-no-such-program");
    ::testing::internal::CaptureStderr();
    b.open("https://example.com", "_blank");
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(b.started(), 0);
    EXPECT_NE(err.find("escape-no-such-program"), std::string::npos) << err;
}
