// The settings of the build: every identifier is there and every address may be opened.

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>

#include "Browser.h"

// Parses the JSON file that ESCAPE_SETTINGS_FILE names and checks its identifiers, then gathers
// the privacy address and the walkthrough addresses into one list so that they all pass the same
// two checks.
TEST(Settings, TheBuildsSettingsFileHoldsEveryIdentifierAndAddress) {
    std::ifstream in(ESCAPE_SETTINGS_FILE);
    ASSERT_TRUE(in) << ESCAPE_SETTINGS_FILE;
    const auto s = nlohmann::json::parse(in);
    for (const char* key : {"adAppId", "bta", "ita", "android_app_id", "android_video_zone"}) {
        // Stops the test on a missing key, because operator[] on a const json object has no
        // defined result for a key that is not there.
        ASSERT_TRUE(s.contains(key)) << key;
        EXPECT_TRUE(s[key].is_string() && !s[key].get<std::string>().empty()) << key;
    }
    std::vector<std::string> urls{s.at("privacyUrl").get<std::string>()};
    ASSERT_EQ(s.at("walkthrough").size(), 4u);
    for (const auto& u : s.at("walkthrough")) urls.push_back(u.get<std::string>());
    for (const auto& u : urls) {
        EXPECT_TRUE(pf::isOpenableUrl(u)) << u;
        EXPECT_EQ(u.rfind("https://", 0), 0u) << u;
    }
}
