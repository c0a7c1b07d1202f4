// The Level 1 test fixture: the game on a stage with recording fakes, level 1 played by Level1.
#include "Level1Harness.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Driver.h"

namespace l1 {

namespace {

// Levels other than 1 are played by an object that does nothing here.
class Idle : public LevelObject {
public:
    void SAVE_FUN() override {}
    void REMOVE_LIST() override {}
    void FINAL_PAGE_FUN() override {}
    void detach() override {}
};

// s is taken by value, so the caller's Services is not altered. With null stores the result keeps
// the store service that came with s.
pf::Services withStores(pf::Services s, pf::StoreService* stores) {
    if (stores) s.stores = stores;
    return s;
}

// The room view that holds a zoom's hotspot: a1 has zooms 1 to 10, a2 zooms 11 to 16 and the
// room prop 33, a3 zooms 17 to 23, a4 zooms 24 to 32.
int roomOf(int zoom) {
    if (zoom == 33) return 2;
    if (zoom >= 1 && zoom <= 10) return 1;
    if (zoom >= 11 && zoom <= 16) return 2;
    if (zoom >= 17 && zoom <= 23) return 3;
    if (zoom >= 24 && zoom <= 32) return 4;
    throw std::invalid_argument("level 1 has no zoom " + std::to_string(zoom));
}

}  // namespace

std::shared_ptr<const pf::Art> gameArt() {
    // A function static: the art is loaded on the first call and every later caller shares the
    // same const object, so a test must not expect a fresh copy.
    static auto art = pf::loadArt(ESCAPE_ASSETS_DIR "/art");
    return art;
}

GameSettings testSettings() {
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

// Members are built in declaration order, so fakes must be declared before services, which is read
// from it. Passing the stores of an earlier Game lets this one see what that one saved.
Game::Game(pf::StoreService* stores) : services(withStores(fakes.services(), stores)), stage(gameArt(), &services) {
    LevelFactory factory = [](LevelHost& root, int n, const pf::ClipPtr& clip) -> std::shared_ptr<LevelObject> {
        if (n != 1) return std::make_shared<Idle>();
        return std::make_shared<Level1>(root, clip);
    };
    game = std::make_unique<MainClass>(stage, services, testSettings(), factory);
}

// Throws instead of using an ASSERT_ macro, because those return without a value and cannot be
// used in a function that returns a reference.
Level1& Game::level() {
    auto p = levelPtr();
    if (!p) throw std::runtime_error("no level 1 object");
    return *p;
}

// Gives an empty pointer when slot 1 is empty or holds some other kind of LevelObject, which lets
// enterLevel check for it without an exception.
std::shared_ptr<Level1> Game::levelPtr() { return std::dynamic_pointer_cast<Level1>(game->Obj[1]); }

pf::ClipPtr Game::stageClip() { return stage.root()->descendant("StartGameMc/MainGameMc1"); }

pf::ClipPtr Game::clip(const std::string& path) { return stageClip()->descendant(path); }

pf::ClipPtr Game::room(int n) { return clip("Clip" + std::to_string(n)); }

// Zoom 14 gives roomOf 2, hence Clip2/m14 under the stage clip, and its scene is m14_1 inside
// that.
pf::ClipPtr Game::hotspot(int zoom) { return room(roomOf(zoom))->child("m" + std::to_string(zoom)); }

pf::ClipPtr Game::scene(int zoom) { return hotspot(zoom)->child("m" + std::to_string(zoom) + "_1"); }

void Game::enterLevel() {
    auto label = [&] { return stage.root()->currentLabel(); };
    // Steps one frame at a time and stops at a2 or a4, whichever shows first. If 400 frames pass
    // without either, the assertion on a4 below reports it instead of looping forever.
    for (int i = 0; i < 400 && label() != "a2" && label() != "a4"; ++i) waitFrames(1);
    if (label() == "a2") {
        tapRoot("play_btn");
        tapRoot("next_btns");
    }
    ASSERT_EQ(label(), "a4") << "level select is not showing";
    tapRoot("L1");
    ASSERT_EQ(label(), "a5");
    wait(4000);  // the loading panel comes to rest
    ASSERT_TRUE(levelPtr()) << "level 1 was not created";
    ASSERT_EQ(stageClip()->currentLabel(), "PLAYPAGE");
}

void Game::startRun() {
    // A failed ASSERT_ only leaves the function it stands in. The wrapper makes startRun stop as
    // well, so it does not tap on a level that was never entered.
    ASSERT_NO_FATAL_FAILURE(enterLevel());
    tap("Play_level");
    ASSERT_EQ(stageClip()->currentLabel(), "a1");
}

bool Game::tapAt(const pf::ClipPtr& c, const std::string& what) {
    if (!c) {
        ADD_FAILURE() << "no clip " << what;
        return false;
    }
    pf::Point at;
    std::string why;
    // at may be used only after a true result; on false, why holds the reason for the failure
    // message.
    if (!pf::ScriptDriver::visibleCentre(*c, stage, at, why)) {
        ADD_FAILURE() << "cannot tap " << what << ": " << why;
        return false;
    }
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
    return true;
}

bool Game::tapRoot(const std::string& path) { return tapAt(stage.root()->descendant(path), path); }

void Game::open(int zoom) {
    ASSERT_TRUE(tapAt(hotspot(zoom), "m" + std::to_string(zoom)));
    ASSERT_EQ(level().GME_TOPCOUNT, zoom) << "zoom " << zoom << " did not open";
    ASSERT_EQ(hotspot(zoom)->currentLabel(), "a2") << "zoom " << zoom << " did not open";
}

// Each item goes to the front of the strip, so give({20, 4}) puts 4 ahead of 20. All entries of
// its row after the unused index 0 are set, which marks both pieces of a two-piece item as taken.
// The strip is laid out once, after the last item.
void Game::give(std::initializer_list<int> items) {
    Level1& l = level();
    for (int n : items) {
        auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n));
        std::fill(row.begin() + 1, row.end(), 1);
        l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
    }
    l.OBJ_ARRANGE_FUN();
}

bool Game::holds(int n) {
    const auto& a = level().GME_ARRAY;
    return std::find(a.begin(), a.end(), n) != a.end();
}

int Game::run(const std::string& script) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runText("level1", script, out);
    // The text is kept whatever the result, so that a failing test can print it; each run replaces
    // the output of the one before.
    output = out.str();
    return result;
}

int Game::runFile(const std::string& path) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runFile(path, out);
    output = out.str();
    return result;
}

}  // namespace l1
