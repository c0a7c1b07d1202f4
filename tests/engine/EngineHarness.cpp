/*
 * Builds a whole game in memory for the engine's tests: recording fakes feed the services, the
 * stage runs on them, and a real MainClass sits on top with a factory that supplies the level
 * objects. Tests reach the level through slot 1 of the game's Obj, and act on it with pointer
 * events on the stage or with driver scripts. Time passes only as the stage is advanced, so each
 * wait is exact and repeatable.
 */
#include "EngineHarness.h"

namespace enginetest {

namespace {

GameSettings settings() {
    GameSettings s;
    s.adAppId = "app-1";
    s.bta = "banner-1";
    s.ita = "inter-1";
    s.android_app_id = "video-app-1";
    s.android_video_zone = "zone-1";
    s.privacyUrl = "https://example.org/privacy";
    s.WalkIdArr = {"", "https://example.org/walk/1", "https://example.org/walk/2", "https://example.org/walk/3",
                   "https://example.org/walk/4", ""};
    return s;
}

// Levels 2 to 4 keep their stand-in art here; they are played by an object that does nothing.
class Idle : public LevelObject {
public:
    void SAVE_FUN() override {}
    void REMOVE_LIST() override {}
    void FINAL_PAGE_FUN() override {}
    void detach() override {}
};

}  // namespace

// The root's art and the shared stage template, with the test level (and idle stand-ins for
// levels 2 to 4) over them; the levels' own art is left out, so that the engine's tests do not
// depend on it.
std::shared_ptr<const pf::Art> testArt() {
    // Loaded on the first call and then shared by every harness in the process, so it must stay
    // const.
    static auto art = pf::loadArtPaths({ESCAPE_ASSETS_DIR "/art/root.json", ESCAPE_ASSETS_DIR "/art/stage.json",
                                        ESCAPE_TESTS_DIR "/fixtures/engine"});
    return art;
}

Harness::Harness(LevelVariant v, bool android)
    : services(fakes.services()), stage(testArt(), &services), variant(std::move(v)) {
    fakes.app.android = android;
    // Only level 1 counts in created, so a test that leaves and re-enters level 1 sees 2, while
    // moving on to level 2 adds nothing.
    LevelFactory factory = [this](LevelHost& root, int n, const pf::ClipPtr& clip) -> std::shared_ptr<LevelObject> {
        if (n != 1) return std::make_shared<Idle>();
        ++created;
        return std::make_shared<TestLevel>(root, clip, variant);
    };
    // The factory captures this and the game refers to stage and services; game_ is declared last,
    // so it is destroyed before them.
    game_ = std::make_unique<MainClass>(stage, services, settings(), factory);
}

Harness::~Harness() = default;

TestLevel& Harness::level() {
    // The reference returned does not keep the object alive: once slot 1 is dropped it dangles, so
    // hold levelPtr() to watch a dropped level.
    auto p = levelPtr();
    if (!p) throw std::runtime_error("no live level object in slot 1");
    return *p;
}

std::shared_ptr<TestLevel> Harness::levelPtr() { return std::dynamic_pointer_cast<TestLevel>(game_->Obj[1]); }

pf::ClipPtr Harness::stageClip() { return stage.root()->descendant("StartGameMc/MainGameMc1"); }

pf::ClipPtr Harness::clip(const std::string& path) {
    auto s = stageClip();
    return s ? s->descendant(path) : nullptr;
}

void Harness::tap(const std::string& path) {
    pf::ClipPtr c = clip(path);
    ASSERT_TRUE(c) << "no clip " << path;
    pf::Point at;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*c, stage, at, why)) << "cannot tap " << path << ": " << why;
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
}

void Harness::enterLevel() {
    const auto label = [&] { return stage.root()->currentLabel(); };
    // Steps frame by frame, at most 400, until the root rests on a label the code below can start
    // from.
    for (int i = 0; i < 400 && label() != "a2" && label() != "a4" && label() != "a5"; ++i) wait(stage.frameMs());
    auto tapRoot = [&](const std::string& name) {
        pf::ClipPtr c = stage.root()->descendant(name);
        ASSERT_TRUE(c) << "no root child " << name;
        pf::Point at;
        std::string why;
        ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*c, stage, at, why)) << why;
        stage.pointerMove(at.x, at.y);
        stage.pointerDown(at.x, at.y);
        stage.pointerUp(at.x, at.y);
    };
    if (label() == "a5") game_->GAME_MC->gotoAndStop("a4");  // leave the game screen first
    if (label() == "a2") {
        tapRoot("play_btn");
        tapRoot("next_btns");
    }
    // A failed ASSERT in tapRoot leaves only the lambda, so this label check is what stops
    // enterLevel.
    ASSERT_EQ(label(), "a4");
    tapRoot("L1");
    ASSERT_EQ(label(), "a5");
    wait(4000);  // the loading panel comes to rest
    ASSERT_TRUE(levelPtr());
}

void Harness::startRun() {
    enterLevel();
    tap("Play_level");
    ASSERT_EQ(stageClip()->currentLabel(), "a1");
}

int Harness::run(const std::string& script) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runText("scenario", script, out);
    // Replaced on each run, so it holds the last script's output only.
    output = out.str();
    return result;
}

}  // namespace enginetest
