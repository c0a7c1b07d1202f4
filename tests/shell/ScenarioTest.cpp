// Scenarios written as driver scripts (tests/fixtures/shell/*.script), played in process on
// the shell with the test level. A first line "#! args: --android-sim" plays it as Android.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ShellHarness.h"

namespace shelltest {
namespace {

namespace fs = std::filesystem;

std::vector<fs::path> scripts() {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(fs::path(ESCAPE_TESTS_DIR) / "fixtures" / "shell"))
        if (e.path().extension() == ".script") out.push_back(e.path());
    std::sort(out.begin(), out.end());
    return out;
}

TEST(Scenario, EveryScriptPlaysThrough) {
    auto all = scripts();
    ASSERT_FALSE(all.empty());
    for (const auto& path : all) {
        SCOPED_TRACE(path.filename().string());
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        std::string first;
        std::getline(std::istringstream(text.str()) >> std::ws, first);
        const bool android = first.rfind("#!", 0) == 0 && first.find("--android-sim") != std::string::npos;
        Harness h(android);
        EXPECT_EQ(h.run(text.str(), path.filename().string()), 0) << h.output;
    }
}

}  // namespace
}  // namespace shelltest
