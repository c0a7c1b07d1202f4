/*
 * Builds a complete game shell over fake services and a stage whose clock the tests move by hand,
 * with TestLevel in place of real levels. The constructor gives MainClass a factory, through which
 * the shell creates a TestLevel when a level is opened; the level then writes each request to the
 * harness's journal and sets the shell's flags as a level is expected to. Tests drive it through
 * the helpers at the end, which build on each other: endRun uses startRun, which uses enterLevel,
 * which uses toLevelSelect when needed. Time moves only when a helper or a test advances the
 * stage.
 */
#include "ShellHarness.h"

#include "Art.h"

namespace shelltest {

namespace {

// One key for all tap listeners of the test level: arm() registers under it and detach() removes
// by it.
const char* const kKey = "TestLevel";

}  // namespace

std::shared_ptr<const pf::Art> testArt(const std::vector<std::string>& overlays) {
    // Order matters: the game's art comes first, then the test level clips, and the fixture
    // overlays last so that they lie over both.
    std::vector<std::string> paths{std::string(ESCAPE_ASSETS_DIR) + "/art/root.json",
                                   std::string(ESCAPE_TESTS_DIR) + "/fixtures/shell/levels.json"};
    for (const auto& o : overlays) paths.push_back(std::string(ESCAPE_TESTS_DIR) + "/fixtures/shell/" + o);
    return pf::loadArtPaths(paths);
}

GameSettings testSettings() {
    GameSettings s;
    s.adAppId = "app-7";
    s.bta = "banner-7";
    s.ita = "inter-7";
    s.android_app_id = "video-app-7";
    s.android_video_zone = "zone-7";
    s.privacyUrl = "https://example.org/privacy";
    // Entry n carries the number n, so a test can tell from the address which level's entry was
    // used. The entries at 0 and 5 lie outside the levels 1 to 4.
    s.WalkIdArr = {"", "https://example.org/walk/1", "https://example.org/walk/2", "https://example.org/walk/3",
                   "https://example.org/walk/4", ""};
    return s;
}

// ------------------------------------------------------------------ the test level

TestLevel::TestLevel(Harness& h, MainClass& root, int level, pf::ClipPtr clip)
    : h_(h), root_(root), level_(level), clip_(std::move(clip)) {
    h_.journal.push_back("create " + std::to_string(level_));
    // The handlers run when the clip reaches these labels and hold a bare this, so detach() has to
    // unbind both before the object goes away.
    clip_->bindLabel("a1", [this] { roomView(); });
    clip_->bindLabel("PLAYPAGE", [this] { playPage(); });
}

// The counter belongs to the object, so a level opened anew starts again at 1 and overwrites the
// stored number.
void TestLevel::SAVE_FUN() {
    ++saves;
    h_.journal.push_back("save " + std::to_string(level_));
    auto store = h_.fakes.stores.open("TestLevel" + std::to_string(level_));
    store->set("saves", saves);
    store->flush();
}

void TestLevel::REMOVE_LIST() {
    h_.journal.push_back("remove " + std::to_string(level_));
    root_.GAME_STARTED = false;
    h_.fakes.sound.stopAll();
}

void TestLevel::FINAL_PAGE_FUN() {
    ++finalPages;
    h_.journal.push_back("final " + std::to_string(level_));
    // The page must be shown before the buttons are armed, since arm() looks them up among the
    // clip's current children.
    clip_->gotoAndStop("FinalPage");
    root_.adIsshowed = true;
    root_.LevelCompletbg = true;
    root_.disposeInterstitial();
    root_.Main_EnabledFunc();
    pf::ClipPtr overlay = root_.GAME_MC->child("nMc");
    overlay->gotoAndStop("a1");
    overlay->visible = true;
    arm("nextBtn", [this] { nextLevel(); });
    arm("homeBtn", [this] { home(); });
    arm("rateBtn", [this] { root_.rateBtnFun({}); });
}

void TestLevel::detach() {
    detached = true;
    h_.journal.push_back("detach " + std::to_string(level_));
    // The list covers the buttons of all three pages, but only those on the current frame exist,
    // hence findChild and the test for null.
    for (const char* name : {"playBtn", "endBtn", "hintBtn", "homeBtn", "nextBtn", "rateBtn"})
        if (pf::ClipPtr b = clip_->findChild(name)) b->off(pf::MouseEv::Tap, kKey);
    for (const char* label : {"PLAYPAGE", "a1"}) clip_->unbindFrame(clip_->labelFrame(label));
}

void TestLevel::escape() {
    root_.LevelCompletbg = true;
    pf::ClipPtr overlay = root_.GAME_MC->child("nMc");
    overlay->visible = true;
    // Frame "a2" holds the "ins" clip that ADS_SUBCLIP refers to, so the overlay has to be there
    // before the next line starts that clip.
    overlay->gotoAndStop("a2");
    root_.ADS_SUBCLIP->gotoAndPlay("a2");
}

void TestLevel::playPage() {
    clip_->gotoAndStop("PLAYPAGE");
    root_.adIsshowed = false;
    arm("playBtn", [this] {
        root_.playSound("Button");
        root_.LevelCompletbg = false;
        root_.GAME_STARTED = true;
        // Reaching "a1" triggers roomView() through the bound label, so the run's flags are set
        // before this jump.
        clip_->gotoAndStop("a1");
    });
}

void TestLevel::roomView() {
    clip_->gotoAndStop("a1");
    arm("endBtn", [this] { escape(); });
    arm("hintBtn", [this] {
        root_.playSound("Button");
        root_.HINT_PRESSED = true;
        root_.HINT_CHECK_FUN();
    });
    arm("homeBtn", [this] { home(); });
}

void TestLevel::home() {
    root_.playSound("Button");
    SAVE_FUN();
    // Empties the slot and detaches this object while its own tap handler is running. The lines
    // after it still use members, which relies on the object being destroyed later.
    root_.dropLevel(level_);
    // Dropped from its own handler: the object must still be alive here.
    h_.journal.push_back(detached ? "home " + std::to_string(level_) : "home while held");
    root_.HOME_PRESSED = false;
    root_.GAME_STARTED = false;
    root_.GAME_MC->gotoAndStop("a4");
}

// Unlike home(), this does not save; the flags are cleared before Level_next() so that the next
// level does not start with them set.
void TestLevel::nextLevel() {
    root_.dropLevel(level_);
    root_.HOME_PRESSED = false;
    root_.GAME_STARTED = false;
    root_.Level_next();
}

template <typename Fn>
void TestLevel::arm(const char* name, Fn fn) {
    // The button has to be on the clip's current frame. "homeBtn" and "rateBtn" are looked up anew
    // for the page being shown.
    pf::ClipPtr b = clip_->child(name);
    b->buttonMode = true;
    b->on(pf::MouseEv::Tap, kKey, [fn](const pf::MouseEvent&) { fn(); });
}

// ------------------------------------------------------------------ the harness

Harness::Harness(bool android, const std::vector<std::string>& overlays, bool video)
    : services(fakes.services()), stage(testArt(overlays), &services) {
    // The platform and video support are set before MainClass is constructed, so its constructor
    // already sees them.
    fakes.app.android = android;
    fakes.video.isSupported = video;
    LevelFactory factory = [this](LevelHost& host, int level, const pf::ClipPtr& clip) {
        MainClass& root = static_cast<MainClass&>(host);
        auto obj = std::make_shared<TestLevel>(*this, root, level, clip);
        // Recorded as a weak pointer, so the list does not prolong a level's life.
        made.push_back(obj);
        return obj;
    };
    game_ = std::make_unique<MainClass>(stage, services, testSettings(), factory);
}

// The game goes first, while the journal, fakes and stage that it and its levels refer to still
// exist.
Harness::~Harness() { game_.reset(); }

// Gives null for an empty slot. The result shares ownership, so tests that watch for destruction
// store it in a weak_ptr.
std::shared_ptr<TestLevel> Harness::live(int n) { return std::dynamic_pointer_cast<TestLevel>(game_->Obj[n]); }

bool Harness::waitForRoot(const std::string& label, double limit) {
    // The label is checked before any time passes, so a screen that is already showing costs
    // nothing.
    for (double waited = 0; waited <= limit; waited += stage.frameMs()) {
        if (rootLabel() == label) return true;
        stage.advance(stage.frameMs());
    }
    return rootLabel() == label;
}

void Harness::tap(const std::string& path) {
    pf::ClipPtr c = clip(path);
    pf::Point at;
    std::string why;
    if (!pf::ScriptDriver::visibleCentre(*c, stage, at, why)) {
        // Records a failure without ending the test, so later checks still run and may fail as a
        // consequence.
        ADD_FAILURE() << "cannot tap " << path << ": " << why;
        return;
    }
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
}

void Harness::toPlayPage() { ASSERT_TRUE(waitForRoot("a2")) << "the loading screen never ended"; }

void Harness::toLevelSelect() {
    toPlayPage();
    tap("play_btn");
    tap("next_btns");
    ASSERT_EQ(rootLabel(), "a4");
}

void Harness::enterLevel(int n) {
    // Works from level select, or from the loading screen and play page by way of toLevelSelect().
    // From the game screen the caller must go back to level select first.
    if (rootLabel() != "a4") toLevelSelect();
    tap("L" + std::to_string(n));
    ASSERT_EQ(rootLabel(), "a5");
    wait(4000);  // the loading panel comes to rest
}

void Harness::startRun(int n) {
    enterLevel(n);
    tap("StartGameMc/MainGameMc" + std::to_string(n) + "/playBtn");
    ASSERT_TRUE(game_->GAME_STARTED);
}

void Harness::endRun(int n) {
    startRun(n);
    // Returns with the overlay just started. The final page comes only once the caller advances
    // the clock.
    live(n)->escape();
}

int Harness::run(const std::string& script, const std::string& name) {
    // The script acts on this harness's own stage and fakes, so it continues from the current
    // state. The output of an earlier run is replaced.
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runText(name, script, out);
    output = out.str();
    return result;
}

}  // namespace shelltest
