// The level test fixture: the game on a stage with recording fakes, one level played by its class.
#include "LevelHarness.h"

#include <algorithm>
#include <cstdio>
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

// The services come in by value, so swapping the store leaves the fakes' own set as it was. A null
// pointer keeps the store that the fakes supply.
pf::Services withStores(pf::Services s, pf::StoreService* stores) {
    if (stores) s.stores = stores;
    return s;
}

}  // namespace

// The first placement of the name wins, even when the symbol places it again on later frames. The
// pointer leads into s.children, so it is good only while the symbol lives.
const pf::Placement* placed(const pf::Symbol& s, const std::string& name) {
    for (const auto& p : s.children)
        if (p.name == name) return &p;
    return nullptr;
}

// Every placement of the name is tried, unlike placed(): a child on frames 1 to 2 and again on 5
// to 6 is found on frame 5. With toEnd set, the value of `to` does not count.
bool placedOn(const pf::Symbol& s, const std::string& name, int f) {
    return std::any_of(s.children.begin(), s.children.end(), [&](const pf::Placement& p) {
        return p.name == name && p.from <= f && (p.toEnd || p.to >= f);
    });
}

std::vector<std::string> childrenAt(const pf::Symbol& s, const std::string& label) {
    auto f = s.frameOfLabel(label);
    // An unknown label gives an empty list, the same answer as a labelled frame without children.
    // A caller that must tell them apart checks the label first, as expectArtNeeds does.
    if (!f) return {};
    std::vector<std::string> names;
    for (const auto& p : s.children) {
        int to = p.toEnd ? s.frames : p.to;
        if (p.from <= *f && *f <= to) names.push_back(p.name);
    }
    return names;
}

// Each filled shape overwrites the result of the one before, so the last filled shape in the list
// decides. Without any filled shape the result is empty.
std::string fillOf(const pf::Symbol& s) {
    std::string found;
    for (const pf::Shape& sh : s.shapes)
        if (sh.fill) {
            // Seven characters of "#rrggbb" and the closing null fill the eight bytes exactly.
            char buf[8];
            std::snprintf(buf, sizeof buf, "#%02x%02x%02x", sh.fill->r, sh.fill->g, sh.fill->b);
            found = buf;
        }
    return found;
}

bool drawsWord(const pf::Symbol& s, const std::string& word) {
    // The whole text must be equal: a shape that draws "Play again" does not count for "Play".
    return std::any_of(s.shapes.begin(), s.shapes.end(), [&](const pf::Shape& sh) { return sh.text == word; });
}

void expectAnimationsLast(const std::vector<ArtGap>& gaps) {
    for (const ArtGap& g : gaps) {
        const pf::Symbol& s = gameArt()->get(g.symbol);
        auto from = s.frameOfLabel(g.from), to = s.frameOfLabel(g.to);
        // Both labels must exist before they are dereferenced below. A fatal assertion leaves the
        // whole function, so the gaps after a missing label are not checked.
        ASSERT_TRUE(from && to) << g.symbol << " " << g.from << " to " << g.to;
        // Labels on frames 3 and 13 give 10, which passes; labels in reverse order give a negative
        // number, which fails the lower bound.
        const int frames = *to - *from;
        EXPECT_GE(frames, 8) << g.symbol << " " << g.from << " to " << g.to;
        EXPECT_LE(frames, 24) << g.symbol << " " << g.from << " to " << g.to;
    }
}

void expectAnimationsBetweenLabelsLast(const pf::Symbol& s) {
    std::vector<int> frames;
    for (const auto& [label, f] : s.labels) frames.push_back(f);
    std::sort(frames.begin(), frames.end());
    // One past the last frame stands in for a closing label, so the last stretch is measured too:
    // labels on 1 and 11 of a 20-frame symbol give 11 - 1 = 10 and 21 - 11 = 10. It is added after
    // the sort and is larger than any frame of the symbol.
    frames.push_back(s.frames + 1);
    for (std::size_t k = 0; k + 1 < frames.size(); ++k) {
        const int span = frames[k + 1] - frames[k];
        // A span of 1 is a resting frame with the next label right behind it, and 0 means two
        // labels on one frame. Neither is an animation, so neither is measured.
        if (span > 1) {
            EXPECT_TRUE(span >= 8 && span <= 24) << s.name << ": frames " << frames[k] << " .. " << frames[k + 1];
        }
    }
}

void expectArtNeeds(const std::vector<ArtNeed>& needs) {
    for (const ArtNeed& n : needs) {
        SCOPED_TRACE(n.symbol);
        const pf::Symbol& s = gameArt()->get(n.symbol);
        if (s.frames > 1) {
            EXPECT_FALSE(s.autoplay) << "it must rest until its script moves it";
        }
        // Frames count from 1, so starting at 0 lets the first label stand on frame 1. The
        // comparison is strict: two needed labels on the same frame fail as well.
        int last = 0;
        for (const auto& label : n.labels) {
            auto f = s.frameOfLabel(label);
            ASSERT_TRUE(f) << "no label " << label;
            EXPECT_GT(*f, last) << label << " out of order";
            last = *f;
        }
        for (const auto& [label, names] : n.children) {
            // If the symbol lacks this label, the list is empty and each name is reported missing,
            // with no null frame to trip over.
            auto here = childrenAt(s, label);
            for (const auto& name : names)
                EXPECT_NE(std::find(here.begin(), here.end(), name), here.end()) << name << " missing at " << label;
        }
    }
}

std::shared_ptr<const pf::Art> gameArt() {
    // The art is loaded on the first call and shared from then on. If loading throws, the static
    // stays uninitialised and the next call tries again.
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

// The members are built in the order of their declaration, not of this list: fakes, then services
// made from them, then the stage that takes the address of services, then the game. Reordering
// them in the class would hand out objects that do not exist yet.
LevelGame::LevelGame(int levelNumber, Make make, pf::StoreService* stores)
    : number(levelNumber), services(withStores(fakes.services(), stores)), stage(gameArt(), &services) {
    // The number and the maker are captured by copy, so the factory does not depend on this
    // constructor's arguments staying alive.
    LevelFactory factory = [levelNumber, make](LevelHost& root, int n,
                                               const pf::ClipPtr& clip) -> std::shared_ptr<LevelObject> {
        if (n != levelNumber) return std::make_shared<Idle>();
        return make(root, clip);
    };
    game = std::make_unique<MainClass>(stage, services, testSettings(), factory);
}

LevelEngine& LevelGame::engine() {
    // The cast gives null both for an empty slot and for an object that is not a LevelEngine, and
    // both end in the exception. The game's table owns the object, so fetch the reference again
    // after resume(), which has the level dropped.
    auto p = std::dynamic_pointer_cast<LevelEngine>(game->Obj[static_cast<std::size_t>(number)]);
    if (!p) throw std::runtime_error("no level " + std::to_string(number) + " object");
    return *p;
}

pf::ClipPtr LevelGame::stageClip() {
    return stage.root()->descendant("StartGameMc/MainGameMc" + std::to_string(number));
}

pf::ClipPtr LevelGame::clip(const std::string& path) {
    pf::ClipPtr s = stageClip();
    if (!s) throw pf::ClipError("no MainGameMc" + std::to_string(number) + " on the stage for " + path);
    return s->descendant(path);
}

pf::ClipPtr LevelGame::find(const std::string& path) {
    pf::ClipPtr at = stageClip();
    std::size_t start = 0;
    // The path is walked one name at a time and stops at the first that is missing. For
    // "Clip2/fall" the slash at 5 gives "Clip2", then start becomes 6 and the rest, "fall", is the
    // last step.
    while (at && start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        at = at->findChild(path.substr(start, slash == std::string::npos ? std::string::npos : slash - start));
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return at;
}

pf::ClipPtr LevelGame::room(int n) { return clip("Clip" + std::to_string(n)); }

pf::ClipPtr LevelGame::hotspot(int n) {
    const std::string name = "m" + std::to_string(n);
    // Rooms 1 to 4 are tried in turn with find(), which passes over a room that is not shown
    // instead of throwing.
    for (int r = 1; r <= 4; ++r)
        if (pf::ClipPtr h = find("Clip" + std::to_string(r) + "/" + name)) return h;
    throw pf::ClipError("no hotspot " + name + " in the room view shown (MainGameMc" + std::to_string(number) +
                        " on " + (stageClip() ? stageLabel() : std::string("nothing")) + ")");
}

pf::ClipPtr LevelGame::scene(int n) { return hotspot(n)->child("m" + std::to_string(n) + "_1"); }

pf::ClipPtr LevelGame::look(int n) { return hotspot(n)->child("m" + std::to_string(n) + "_2"); }

pf::ClipPtr LevelGame::part(int n, const std::string& name) {
    const std::string zoom = "m" + std::to_string(n);
    // The first room that shows the scene settles the answer: if the child is missing there, null
    // comes back without a look at the other rooms.
    for (int r = 1; r <= 4; ++r)
        if (pf::ClipPtr s = find("Clip" + std::to_string(r) + "/" + zoom + "/" + zoom + "_1")) return s->findChild(name);
    return nullptr;
}

::testing::AssertionResult LevelGame::hasPart(int n, const std::string& name) {
    if (part(n, name)) return ::testing::AssertionSuccess();
    const std::string zoom = "m" + std::to_string(n);
    // The search is repeated only to word the failure: a scene that stands on a label without the
    // child, or no scene at all.
    for (int r = 1; r <= 4; ++r)
        if (pf::ClipPtr s = find("Clip" + std::to_string(r) + "/" + zoom + "/" + zoom + "_1"))
            return ::testing::AssertionFailure() << zoom << "_1 on " << s->currentLabel() << " has no " << name;
    return ::testing::AssertionFailure() << "no scene " << zoom << "_1 shown, so no " << name;
}

bool LevelGame::waitLabel(const pf::ClipPtr& c, const std::string& label) {
    // The label is tested before each wait, so a clip that already stands there costs no virtual
    // time. The loop also ends when the time is up, hence the second test below.
    for (int i = 0; i < 2000 && c->currentLabel() != label; ++i) wait(5);
    return c->currentLabel() == label;
}

void LevelGame::waitFor(const pf::ClipPtr& c, const std::string& label) {
    // This must come first, because waitLabel dereferences the clip.
    ASSERT_TRUE(c) << "no clip to wait for";
    ASSERT_TRUE(waitLabel(c, label)) << c->path() << " stands on " << c->currentLabel() << ", not " << label;
}

void LevelGame::enterLevel() {
    auto label = [&] { return stage.root()->currentLabel(); };
    // When level select already shows, as after resume() has sent the game there, the loop ends at
    // once and the two taps below are skipped.
    for (int i = 0; i < 400 && label() != "a2" && label() != "a4"; ++i) waitFrames(1);
    if (label() == "a2") {
        tapRoot("play_btn");
        tapRoot("next_btns");
    }
    ASSERT_EQ(label(), "a4") << "level select is not showing";
    tapRoot("L" + std::to_string(number));
    ASSERT_EQ(label(), "a5");
    wait(4000);  // the loading panel comes to rest
    // Checked here so that a missing level object fails the test with a message; engine() would
    // throw instead.
    ASSERT_TRUE(std::dynamic_pointer_cast<LevelEngine>(game->Obj[static_cast<std::size_t>(number)]))
        << "level " << number << " was not created";
    ASSERT_EQ(stageLabel(), "PLAYPAGE");
}

void LevelGame::startRun() {
    ASSERT_NO_FATAL_FAILURE(enterLevel());
    tap("Play_level");
    ASSERT_EQ(stageLabel(), "a1");
}

void LevelGame::startIn(int room, std::initializer_list<int> flags, std::initializer_list<int> items) {
    ASSERT_NO_FATAL_FAILURE(startRun());
    // Flags and items go in before the room is shown, so that its set-up already finds them. Room
    // 1 is on show by now, and showRoom sets it up again for the same reason.
    for (int f : flags) flag(f) = 1;
    give(items);
    showRoom(room);
    ASSERT_EQ(stageLabel(), "a" + std::to_string(room));
}

void LevelGame::showRoom(int n) {
    const std::string label = "a" + std::to_string(n);
    if (stageClip()->currentLabel() == label)
        engine().CLIP_PROCESS_FUN();
    else
        stageClip()->gotoAndStop(label);
}

void LevelGame::saveIn(int room, std::initializer_list<int> flags, std::initializer_list<int> held,
                       std::initializer_list<int> used, int zoom) {
    ASSERT_NO_FATAL_FAILURE(enterLevel());
    LevelEngine& l = engine();
    for (int f : flags) flag(f) = 1;
    // A used item gets only its first piece marked and no place in GME_ARRAY, so taken(n) is true
    // while holds(n) is false.
    for (int n : used) l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n))[1] = 1;
    for (int n : held) {
        auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n));
        // Pieces count from 1, so entry 0 of the row keeps its value.
        std::fill(row.begin() + 1, row.end(), 1);
        l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
    }
    // GME_FRAME runs one ahead of the room number: room 2 is saved as 3.
    l.GME_FRAME = room + 1;
    l.GME_TOPCOUNT = zoom;
    l.SAVE_FUN();
}

void LevelGame::resume() {
    // The old object has to go before the level is entered again; otherwise the run would not be
    // picked up by a new one.
    game->dropLevel(number);
    game->GAME_MC->gotoAndStop("a4");
    ASSERT_NO_FATAL_FAILURE(enterLevel());
    ASSERT_EQ(clip("LOADBTN")->currentFrame(), 2) << "the saved run is offered";
    tap("LOADBTN");
}

void LevelGame::resumeIn(int room, std::initializer_list<int> flags, std::initializer_list<int> held,
                         std::initializer_list<int> used, int zoom) {
    ASSERT_NO_FATAL_FAILURE(saveIn(room, flags, held, used, zoom));
    ASSERT_NO_FATAL_FAILURE(resume());
    ASSERT_EQ(stageLabel(), "a" + std::to_string(room));
    ASSERT_TRUE(game->GAME_STARTED);
}

void LevelGame::saveAndResume() {
    engine().SAVE_FUN();
    resume();
}

void LevelGame::reloadIn(int room) {
    LevelEngine& l = engine();
    l.GME_FRAME = room + 1;
    l.SAVE_FUN();
    l.CLIP_PLAY_FUN();
    tap("LOADBTN");
    ASSERT_EQ(stageLabel(), "a" + std::to_string(room));
    ASSERT_TRUE(game->GAME_STARTED);
}

bool LevelGame::tapAt(const pf::ClipPtr& c, const std::string& what) {
    if (!c) {
        ADD_FAILURE() << "no clip " << what;
        return false;
    }
    pf::Point at;
    std::string why;
    if (!pf::ScriptDriver::visibleCentre(*c, stage, at, why)) {
        ADD_FAILURE() << "cannot tap " << what << ": " << why;
        return false;
    }
    stage.pointerMove(at.x, at.y);
    stage.pointerDown(at.x, at.y);
    stage.pointerUp(at.x, at.y);
    return true;
}

bool LevelGame::tapRoot(const std::string& path) {
    pf::ClipPtr c;
    // A missing path throws here. Swallowing the exception leaves c null, which tapAt turns into a
    // recorded failure and a false result.
    try {
        c = stage.root()->descendant(path);
    } catch (const pf::ClipError&) {
    }
    return tapAt(c, path);
}

void LevelGame::open(int n) {
    ASSERT_TRUE(tapAt(hotspot(n), "m" + std::to_string(n)));
    // Both sides must agree: the engine's own record of the open zoom and the label on which the
    // hotspot's clip stands.
    ASSERT_EQ(engine().GME_TOPCOUNT, n) << "zoom " << n << " did not open";
    ASSERT_EQ(hotspot(n)->currentLabel(), "a2") << "zoom " << n << " did not open";
}

bool LevelGame::drag(int n, const pf::ClipPtr& target) {
    pf::ClipPtr item = engine().ITEM_CLIP(n);
    if (!item || !target) {
        ADD_FAILURE() << (item ? "no drop target for md" : "no md") << n;
        return false;
    }
    pf::Point from;
    std::string why;
    if (!pf::ScriptDriver::visibleCentre(*item, stage, from, why)) {
        ADD_FAILURE() << "cannot drag md" << n << ": " << why;
        return false;
    }
    // Only the item is checked for visibility. The drop point is simply the middle of the target's
    // box, even if something covers it.
    pf::Rect box = target->boundsOnStage();
    pf::Point to{box.x + box.w / 2, box.y + box.h / 2};
    stage.pointerMove(from.x, from.y);
    stage.pointerDown(from.x, from.y);
    // Going from x 100 to 220, the pointer moves 10 at a time and reaches the target on step 12. A
    // frame passes after each move, so the game can react on the way.
    for (int i = 1; i <= 12; ++i) {
        stage.pointerMove(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
        waitFrames(1);
    }
    stage.pointerUp(to.x, to.y);
    return true;
}

void LevelGame::drop(int n, const std::string& target) { RUN_LEVEL(*this, "drag md" + std::to_string(n) + " " + target); }

void LevelGame::give(std::initializer_list<int> items) {
    LevelEngine& l = engine();
    for (int n : items) {
        auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(n));
        std::fill(row.begin() + 1, row.end(), 1);
        l.GME_ARRAY.insert(l.GME_ARRAY.begin(), n);
    }
    l.OBJ_ARRANGE_FUN();
}

void LevelGame::givePieces(int item, std::initializer_list<int> pieces) {
    LevelEngine& l = engine();
    auto& row = l.OBJECTTAKE_ARR.at(static_cast<std::size_t>(item));
    for (int k : pieces) row.at(static_cast<std::size_t>(k)) = 1;
    // An item whose pieces arrive in several calls still has a single entry in the strip.
    if (!holds(item)) l.GME_ARRAY.insert(l.GME_ARRAY.begin(), item);
    l.OBJ_ARRANGE_FUN();
}

bool LevelGame::holds(int n) {
    const auto& a = engine().GME_ARRAY;
    return std::find(a.begin(), a.end(), n) != a.end();
}

int LevelGame::run(const std::string& script) {
    // Each run gets a new driver but the same stage and fakes, so a script carries on from where
    // the last one left the game. The output kept is that of the latest run.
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
