// The Level 4 test fixture: the game on a stage with recording fakes, level 4 played by Level4.
#include "Level4Harness.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>

#include "Driver.h"

namespace l4 {

namespace {

// Levels other than 4 are played by an object that does nothing here.
class Idle : public LevelObject {
public:
    void SAVE_FUN() override {}
    void REMOVE_LIST() override {}
    void FINAL_PAGE_FUN() override {}
    void detach() override {}
};

pf::Services withStores(pf::Services s, pf::StoreService* stores) {
    if (stores) s.stores = stores;
    return s;
}

}  // namespace

std::shared_ptr<const pf::Art> gameArt() {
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

Game::Game(pf::StoreService* stores) : services(withStores(fakes.services(), stores)), stage(gameArt(), &services) {
    LevelFactory factory = [](MainClass& root, int n, const pf::ClipPtr& clip) -> std::shared_ptr<LevelObject> {
        if (n != 4) return std::make_shared<Idle>();
        return std::make_shared<Level4>(root, clip);
    };
    game = std::make_unique<MainClass>(stage, services, testSettings(), factory);
}

Level4& Game::level() {
    auto p = std::dynamic_pointer_cast<Level4>(game->Obj[4]);
    if (!p) throw std::runtime_error("no level 4 object");
    return *p;
}

pf::ClipPtr Game::stageClip() { return stage.root()->descendant("StartGameMc/MainGameMc4"); }

pf::ClipPtr Game::clip(const std::string& path) {
    pf::ClipPtr s = stageClip();
    return s ? s->descendant(path) : nullptr;
}

pf::ClipPtr Game::room(int n) { return clip("Clip" + std::to_string(n)); }

void Game::enterLevel() {
    auto label = [&] { return stage.root()->currentLabel(); };
    for (int i = 0; i < 400 && label() != "a2" && label() != "a4"; ++i) wait(stage.frameMs());
    if (label() == "a2") {
        tapRoot("play_btn");
        tapRoot("next_btns");
    }
    ASSERT_EQ(label(), "a4");
    tapRoot("L4");
    ASSERT_EQ(label(), "a5");
    wait(4000);  // the loading panel comes to rest
    ASSERT_TRUE(std::dynamic_pointer_cast<Level4>(game->Obj[4]));
}

void Game::startRun() {
    enterLevel();
    tap("Play_level");
    ASSERT_EQ(stageClip()->currentLabel(), "a1");
}

void Game::saveAndResume() {
    level().SAVE_FUN();
    game->dropLevel(4);
    game->GAME_MC->gotoAndStop("a4");
    enterLevel();
    ASSERT_EQ(clip("LOADBTN")->currentFrame(), 2) << "the saved run is offered";
    tap("LOADBTN");
}

void Game::showRoom(int n) {
    const std::string label = "a" + std::to_string(n);
    if (stageClip()->currentLabel() == label)
        level().CLIP_PROCESS_FUN();
    else
        stageClip()->gotoAndStop(label);
}

void Game::tapAt(const pf::ClipPtr& c, const std::string& what) {
    ASSERT_TRUE(c) << "no clip " << what;
    pf::Point at;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*c, stage, at, why)) << "cannot tap " << what << ": " << why;
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
}

void Game::tapRoot(const std::string& path) { tapAt(stage.root()->descendant(path), path); }

void Game::give(std::initializer_list<int> items) {
    Level4& l = level();
    for (int n : items) {
        auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n));
        std::fill(row.begin() + 1, row.end(), 1);
        l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
    }
    l.OBJ_ARRANGE_FUN();
}

void Game::givePieces(int item, std::initializer_list<int> pieces) {
    Level4& l = level();
    auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(item));
    for (int k : pieces) row.at(static_cast<std::size_t>(k)) = 1;
    if (!holds(item)) l.GME_ARRAY.insert(l.GME_ARRAY.begin(), item);
    l.OBJ_ARRANGE_FUN();
}

int Game::roomOf(int n) {
    if (n >= 1 && n <= 7) return 1;
    if ((n >= 8 && n <= 12) || n == 24) return 2;
    if ((n >= 13 && n <= 18) || n == 25) return 3;
    if (n >= 19 && n <= 23) return 4;
    return 0;
}

void Game::openZoom(int n) {
    const int r = roomOf(n);
    ASSERT_GT(r, 0) << "no hotspot m" << n;
    if (stageLabel() != "a" + std::to_string(r)) showRoom(r);
    ASSERT_EQ(stageLabel(), "a" + std::to_string(r));
    const std::string path = "Clip" + std::to_string(r) + "/m" + std::to_string(n);
    tap(path);
    ASSERT_EQ(level().GME_TOPCOUNT, n) << "zoom " << n << " did not open";
}

bool Game::holds(int n) {
    const auto& a = level().GME_ARRAY;
    return std::find(a.begin(), a.end(), n) != a.end();
}

int Game::run(const std::string& script) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runText("level4", script, out);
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

}  // namespace l4
