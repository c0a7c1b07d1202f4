/*
 * Runs the test level on a stage without the real shell, turning taps and scripts into pointer
 * input and noting the level's requests.
 */
#include "TestHost.h"

#include <sstream>

#include "Driver.h"
#include "EngineHarness.h"

namespace enginetest {

TestHost::TestHost(LevelVariant variant, LevelEnding ending)
    : services_(fakes.services()), stage_(testArt(), &services_), clip_(stage_.createRoot("MainGameMc1")) {
    // Set before the level is built, because the level's constructor already receives this host.
    GAME_MC = clip_;
    level_ = std::make_shared<TestLevel>(*this, clip_, std::move(variant), std::move(ending));
}

void TestHost::tap(const std::string& path) {
    pf::ClipPtr c = clip(path);
    pf::Point at;
    std::string why;
    // A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*c, stage_, at, why)) << "cannot tap " << path << ": " << why;
    stage_.pointerMove(at.x, at.y);
    stage_.pointerDown(at.x, at.y);
    stage_.pointerUp(at.x, at.y);
}

void TestHost::startRun() {
    tap("Play_level");
    ASSERT_EQ(clip_->currentLabel(), "a1");
}

int TestHost::run(const std::string& script) {
    pf::ScriptDriver driver(stage_, fakes);
    std::ostringstream out;
    int result = driver.runText("scenario", script, out);
    output = out.str();
    return result;
}

void TestHost::playSound(const std::string& name) {
    if (services_.sound) services_.sound->play(name);
}

void TestHost::dropLevel(int n) {
    asked.push_back("dropLevel " + std::to_string(n));
    // Detached but not released, so level() still works afterwards.
    if (level_) level_->detach();
}

}  // namespace enginetest
