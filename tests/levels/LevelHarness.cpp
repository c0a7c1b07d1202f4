#include "LevelHarness.h"

#include <algorithm>
#include <sstream>

#include "Driver.h"

namespace levels_test {

namespace {

// The levels that are not under test play nothing.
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

LevelGame::LevelGame(int levelNumber, Make make, pf::StoreService* stores)
    : number(levelNumber), services(withStores(fakes.services(), stores)), stage(gameArt(), &services) {
    LevelFactory factory = [levelNumber, make](LevelHost& root, int n,
                                               const pf::ClipPtr& clip) -> std::shared_ptr<LevelObject> {
        if (n != levelNumber) return std::make_shared<Idle>();
        return make(root, clip);
    };
    game = std::make_unique<MainClass>(stage, services, testSettings(), factory);
}

LevelEngine& LevelGame::engine() {
    auto p = std::dynamic_pointer_cast<LevelEngine>(game->Obj[static_cast<std::size_t>(number)]);
    if (!p) throw std::runtime_error("no level " + std::to_string(number) + " object");
    return *p;
}

pf::ClipPtr LevelGame::stageClip() {
    return stage.root()->descendant("StartGameMc/MainGameMc" + std::to_string(number));
}

pf::ClipPtr LevelGame::clip(const std::string& path) {
    pf::ClipPtr s = stageClip();
    return s ? s->descendant(path) : nullptr;
}

pf::ClipPtr LevelGame::room(int n) { return clip("Clip" + std::to_string(n)); }

void LevelGame::enterLevel() {
    auto label = [&] { return stage.root()->currentLabel(); };
    for (int i = 0; i < 400 && label() != "a2" && label() != "a4"; ++i) wait(stage.frameMs());
    if (label() == "a2") {
        tapRoot("play_btn");
        tapRoot("next_btns");
    }
    ASSERT_EQ(label(), "a4");
    tapRoot("L" + std::to_string(number));
    ASSERT_EQ(label(), "a5");
    wait(4000);  // the loading panel comes to rest
    ASSERT_TRUE(std::dynamic_pointer_cast<LevelEngine>(game->Obj[static_cast<std::size_t>(number)]));
}

void LevelGame::startRun() {
    enterLevel();
    tap("Play_level");
    ASSERT_EQ(stageClip()->currentLabel(), "a1");
}

void LevelGame::showRoom(int n) {
    const std::string label = "a" + std::to_string(n);
    if (stageClip()->currentLabel() == label)
        engine().CLIP_PROCESS_FUN();
    else
        stageClip()->gotoAndStop(label);
}

void LevelGame::tapAt(const pf::ClipPtr& c, const std::string& what) {
    ASSERT_TRUE(c) << "no clip " << what;
    pf::Point at;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*c, stage, at, why)) << "cannot tap " << what << ": " << why;
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
}

void LevelGame::tapRoot(const std::string& path) { tapAt(stage.root()->descendant(path), path); }

void LevelGame::drag(int n, const pf::ClipPtr& target) {
    pf::ClipPtr item = engine().ITEM_CLIP(n);
    ASSERT_TRUE(item) << "no md" << n;
    ASSERT_TRUE(target) << "no drop target for md" << n;
    pf::Point from;
    std::string why;
    ASSERT_TRUE(pf::ScriptDriver::visibleCentre(*item, stage, from, why)) << "md" << n << ": " << why;
    pf::Rect box = target->boundsOnStage();
    pf::Point to{box.x + box.w / 2, box.y + box.h / 2};
    stage.pointerMove(from.x, from.y);
    stage.pointerDown(from.x, from.y);
    for (int i = 1; i <= 12; ++i) {
        stage.pointerMove(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
        waitFrames(1);
    }
    stage.pointerUp(to.x, to.y);
}

void LevelGame::waitFor(const pf::ClipPtr& c, const std::string& label) {
    for (int i = 0; i < 500 && c->currentLabel() != label; ++i) wait(10);
    ASSERT_EQ(c->currentLabel(), label);
}

void LevelGame::give(std::initializer_list<int> items) {
    LevelEngine& l = engine();
    for (int n : items) {
        auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n));
        std::fill(row.begin() + 1, row.end(), 1);
        l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
    }
    l.OBJ_ARRANGE_FUN();
}

bool LevelGame::holds(int n) {
    const auto& a = engine().GME_ARRAY;
    return std::find(a.begin(), a.end(), n) != a.end();
}

int LevelGame::run(const std::string& script) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runText("level" + std::to_string(number), script, out);
    output = out.str();
    return result;
}

int LevelGame::runFile(const std::string& path) {
    pf::ScriptDriver driver(stage, fakes);
    std::ostringstream out;
    int result = driver.runFile(path, out);
    output = out.str();
    return result;
}

}  // namespace levels_test
