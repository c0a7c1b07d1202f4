// Every screen a player can reach on the game's own art goes through the art check: the root's
// screens, and in each level its play page, room views, every close-up at each frame it rests
// on, each hotspot's closed looks and each prop of a room at every frame they rest on, every
// entry of the inspection window at each of its, the dialogs, the network pop-up and the final
// page; then each level's whole play script, looked at before every line and on every frame
// that passes (the frames between a close-up's rests are seen where the script plays them).
#include <gtest/gtest.h>

#include <fnmatch.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <set>
#include <map>
#include <memory>
#include <sstream>

#include "ArtCheck.h"
#include "Cover.h"
#include "Driver.h"
#include "Fakes.h"
#include "LevelEngine.h"
#include "Levels.h"
#include "MainClass.h"
#include "Renderer.h"

namespace {

using namespace artcheck;
using pf::ClipPtr;

// Each exception to the check says on which screens it is met: a pattern of the names of the
// walks that must meet it ("root screens", "level 2" for the walk of Level 2's screens, "level 2
// played" for its play script). A walk that its pattern names and that never meets it fails, so
// an exception that no longer has a use leaves the list.
struct Allowance {
    std::string seen;
    AllowedCover cover;
};

// The covers that are the point of a screen, each with its reason.
std::vector<Allowance> allowedCovers() {
    const std::string L = "**/MainGameMc?/";
    return {
        {"root screens", {"root/ext_level", "root/**", false, "the exit dialog stands over the whole game"}},
        {"level ? played",
         {"root/Loadpan_mc", "root/**", false, "the loading curtain stands over the level until it is ready"}},
        {"level *",
         {L + "Clip?/m*/m*_1", L + "Clip?/**", false, "an open close-up stands over the room view it belongs to"}},
        {"level *",
         {L + "IN_WIN_PAN", L + "Clip?/**", false, "the inspection window stands over the room view and its close-up"}},
        {"level ?",
         {L + "CloseBtn", L + "Clip?/**", false,
          "the window's close button shows only with the window, which stands over the room view"}},
        {"level *", {L + "PlayPageBack", L + "**", false, "the play page stands over the level until a run begins"}},
        // Levels 1 to 3 page their strip in play; Level 4's items fit on its first page.
        {"level [123] played",
         {"**/PAN_MC/LEFTARR", "**/PAN_MC/CONT_MC/md*", true, "the strip's arrows hide the items of the pages beside"}},
        {"level [123] played",
         {"**/PAN_MC/RIGHTARR", "**/PAN_MC/CONT_MC/md*", true, "the strip's arrows hide the items of the pages beside"}},
        // A dialog stands in the middle and dims the whole level under it (the dim takes no
        // taps); the hint dialog hides the home dialog under it wholly, as the pop-up hides both.
        {"level ?", {L + "HomeMc", L + "**", false, "the home dialog dims the level under it"}},
        {"level ?", {L + "watch_vid", L + "**", false, "the hint dialog dims the level under it"}},
        {"level ?", {L + "popUp", L + "**", false, "the network pop-up dims the level under it"}},
        // What moves over other things while it plays, as it is meant to.
        {"level ? played",
         {L + "called", "**", false, "the ghost of a dragged item follows the finger over whatever it passes"}},
        {"level 1 played",
         {L + "Clip1/m6/m6_1/m[0-9]", L + "Clip1/m6/m6_1/m[0-9]", false,
          "two tiles of the ring trade places by sliding past each other"}},
        {"level 1 played",
         {L + "Clip2/m13/m13_1/m[0-9]", L + "Clip2/m13/m13_1/m[0-9]", false,
          "two tiles of the ring trade places by sliding past each other"}},
        {"level ? played",
         {"root/nMc", "root/StartGameMc/**", false, "the end-of-level overlay comes over the finished level"}},
    };
}

// Faults that are the point of a screen: the check's report line, '*' standing for any run of
// characters, the walks that meet it and the reason.
struct Meant {
    std::string seen;
    std::string report;
    std::string why;
};

std::vector<Meant> meantFaults() {
    return {
        {"level 1",
         "hidden: * of root/StartGameMc/MainGameMc1/Clip2/m14/m14_1 [L1_m14_1] is drawn over by "
         "root/StartGameMc/MainGameMc1/Clip2/m14/m14_1 [L1_m14_1]",
         "the board's clue lies under its cloth until the player lifts the cloth"},
    };
}

// '*' matches any run of characters, everything else itself.
bool starMatch(const std::string& pattern, const std::string& s) {
    std::size_t p = 0, i = 0, star = std::string::npos, mark = 0;
    while (i < s.size()) {
        if (p < pattern.size() && pattern[p] == '*') {
            star = p++;
            mark = i;
        } else if (p < pattern.size() && pattern[p] == s[i]) {
            ++p;
            ++i;
        } else if (star != std::string::npos) {
            p = star + 1;
            i = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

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

std::shared_ptr<const pf::Art> gameArt() {
    static auto art = pf::loadArt(ESCAPE_ASSETS_DIR "/art");
    return art;
}

Measurer& measurer() {
    static Measurer m;
    return m;
}

bool nameMatch(const std::string& pattern, const std::string& name) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

std::string whereNow(const pf::Stage& stage);

// The offences found on one walk, each once, with the first screen it was found on and the
// number of screens it was found on, and the exceptions that it met. Besides the screens it is
// shown, a walk looks at every frame that passes on a stage it watches (each frame tick that
// changed the picture), for the faults of a passing frame (ArtCheck.h).
class Findings {
public:
    explicit Findings(std::string walk) : walk_(std::move(walk)), after_("the start of " + walk_) {
        for (const Allowance& a : allowedCovers()) {
            options_.allowed.push_back(a.cover);
            allowedSeen_.push_back(a.seen);
        }
        options_.used = [this](const AllowedCover& a) {
            allowedMet_.insert(static_cast<std::size_t>(&a - options_.allowed.data()));
        };
    }
    Findings(const Findings&) = delete;
    Findings& operator=(const Findings&) = delete;

    void look(const pf::Stage& stage, const std::string& screen) {
        ++screens_;
        after_ = screen;
        // ESCAPE_ART_SHOTS=DIR: a picture of each screen looked at, to see what the check saw.
        if (const char* dir = std::getenv("ESCAPE_ART_SHOTS"); dir && *dir) {
            std::string file = screen;
            for (char& ch : file)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
            pf::writeScreenshot(stage, std::string(dir) + "/" + file + ".png");
        }
        check(stage, screen, false);
    }

    // Every frame tick of the stage that changes what it draws is looked at as a passing frame.
    void watch(pf::Stage& stage) {
        stage.onEnterFrame(this, [this, &stage] {
            if (!stage.dirty) return;
            stage.dirty = false;
            ++passing_;
            check(stage, "a passing frame after " + after_ + ", then " + whereNow(stage), true);
        });
    }

    // The faults found and not listed, by art file and by the screen first found on, then the
    // exceptions meant for this walk and not met.
    std::string report() const {
        std::ostringstream out;
        if (!seen_.empty()) {
            std::map<std::string, int> kinds;
            for (const auto& [key, s] : seen_) ++kinds[s.kind];
            out << seen_.size() << " offences on " << screens_ << " screens and " << passing_ << " passing frames of "
                << walk_ << " (";
            for (auto it = kinds.begin(); it != kinds.end(); ++it)
                out << (it == kinds.begin() ? "" : ", ") << it->first << " " << it->second;
            out << "):\n";
            // file -> screen (in the order first met) -> lines
            std::map<std::string, std::map<int, std::pair<std::string, std::vector<std::string>>>> byFile;
            std::map<std::string, int> fileCount;
            for (const auto& [key, s] : seen_) {
                auto& screen = byFile[s.file.empty() ? "(no file)" : s.file][s.order];
                screen.first = s.screen;
                screen.second.push_back(s.kind + ": " + s.what +
                                        (s.count > 1 ? " [on " + std::to_string(s.count) + " screens]" : ""));
                ++fileCount[s.file.empty() ? "(no file)" : s.file];
            }
            for (const auto& [file, screens] : byFile) {
                out << "  " << file << " (" << fileCount[file] << "):\n";
                for (const auto& [order, screen] : screens) {
                    out << "    on " << screen.first << ":\n";
                    for (const auto& line : screen.second) out << "      " << line << "\n";
                }
            }
        }
        for (std::size_t i = 0; i < meant_.size(); ++i)
            if (nameMatch(meant_[i].seen, walk_) && !meantMet_.count(i))
                out << "a meant fault that no screen of " << walk_ << " shows: " << meant_[i].report << " ("
                    << meant_[i].why << ")\n";
        for (std::size_t i = 0; i < allowedSeen_.size(); ++i)
            if (nameMatch(allowedSeen_[i], walk_) && !allowedMet_.count(i))
                out << "an allowed cover that no screen of " << walk_ << " needs: " << options_.allowed[i].by << " over "
                    << options_.allowed[i].covered << " (" << options_.allowed[i].why << ")\n";
        // ESCAPE_ART_FINDINGS=DIR: the report of each walk into a file of its own.
        if (const char* dir = std::getenv("ESCAPE_ART_FINDINGS"); dir && *dir) {
            std::string file = walk_;
            for (char& ch : file)
                if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '-';
            if (FILE* f = std::fopen((std::string(dir) + "/" + file + ".txt").c_str(), "w")) {
                const std::string text = out.str();
                std::fwrite(text.data(), 1, text.size(), f);
                std::fclose(f);
            }
        }
        return out.str();
    }

private:
    void check(const pf::Stage& stage, const std::string& screen, bool passing) {
        options_.passing = passing;
        for (const Offence& off : checkScreen(stage, measurer(), options_)) {
            const std::string key = off.kind + ": " + (off.key.empty() ? off.what : off.key);
            if (isMeant(key)) continue;
            auto [it, fresh] = seen_.try_emplace(key);
            Seen& s = it->second;
            if (fresh) {
                s = Seen{off.kind, off.what, off.file, screen, 0, 0};
                auto [at, first] = screenOrder_.try_emplace(screen, static_cast<int>(screenOrder_.size()));
                s.order = at->second;
            }
            ++s.count;
        }
    }

    bool isMeant(const std::string& key) {
        for (std::size_t i = 0; i < meant_.size(); ++i)
            if (starMatch(meant_[i].report, key)) {
                meantMet_.insert(i);
                return true;
            }
        return false;
    }

    struct Seen {
        std::string kind, what, file, screen;
        int count = 0;
        int order = 0;  // of the screen first found on
    };
    std::string walk_;
    std::string after_;  // the screen looked at last
    Options options_;
    std::vector<Meant> meant_ = meantFaults();
    std::set<std::size_t> meantMet_;
    std::vector<std::string> allowedSeen_;
    std::set<std::size_t> allowedMet_;
    std::map<std::string, Seen> seen_;  // kind + key
    std::map<std::string, int> screenOrder_;
    int screens_ = 0;
    int passing_ = 0;
};

// The whole game on recording fakes and virtual time.
struct Game {
    pf::FakeServices fakes;
    pf::Services services = fakes.services();
    pf::Stage stage{gameArt(), &services};
    std::unique_ptr<MainClass> game = std::make_unique<MainClass>(stage, services, settings(), makeLevelFactory());

    ClipPtr root() { return stage.root(); }
    void waitFrames(int n) { stage.advance(n * stage.frameMs()); }
    void tap(const ClipPtr& c) {
        ASSERT_TRUE(c);
        pf::Point at;
        std::string why;
        ASSERT_TRUE(pf::ScriptDriver::pressPoint(*c, stage, at, why)) << why;
        stage.pointerMove(at.x, at.y);
        stage.pointerDown(at.x, at.y);
        stage.pointerUp(at.x, at.y);
    }
    void tapRoot(const std::string& path) { tap(root()->descendant(path)); }
    void untilRoot(const std::string& label) {
        for (int i = 0; i < 600 && root()->currentLabel() != label; ++i) waitFrames(1);
        ASSERT_EQ(root()->currentLabel(), label);
    }
    ClipPtr level(int n) { return root()->descendant("StartGameMc/MainGameMc" + std::to_string(n)); }
    LevelEngine& engine(int n) {
        auto p = std::dynamic_pointer_cast<LevelEngine>(game->Obj[static_cast<std::size_t>(n)]);
        if (!p) throw std::runtime_error("no level object");
        return *p;
    }
    // From the loading screen to level n's play page.
    void enter(int n) {
        untilRoot("a2");
        tapRoot("play_btn");
        tapRoot("next_btns");
        untilRoot("a4");
        tapRoot("L" + std::to_string(n));
        stage.advance(4000);
    }
};

// Where the player stands: the root's screen or the level's page, the close-up, the inspection
// window's entry and the dialogs open, and the time of play.
std::string whereNow(const pf::Stage& stage) {
    std::ostringstream out;
    std::string where, extra;
    auto number = [](const std::string& name, const char* prefix, const char* suffix) -> std::string {
        const std::string p = prefix, x = suffix;
        if (name.size() <= p.size() + x.size() || name.compare(0, p.size(), p) != 0 ||
            name.compare(name.size() - x.size(), x.size(), x) != 0)
            return "";
        std::string n = name.substr(p.size(), name.size() - p.size() - x.size());
        return n.find_first_not_of("0123456789") == std::string::npos ? n : "";
    };
    for (const ClipPtr& c : stage.displayList()) {
        if (!c->shownOnStage()) continue;
        const std::string& n = c->name();
        const std::string label = c->currentFrameLabel();
        const std::string at = " (frame " + std::to_string(c->currentFrame()) + (label.empty() ? "" : " \"" + label + "\"") + ")";
        if (!number(n, "MainGameMc", "").empty()) {
            const std::string l = c->currentLabel();
            where = l == "PLAYPAGE" ? "play page" : l == "FinalPage" ? "final page" : "room view " + l;
        } else if (std::string k = number(n, "m", "_1"); !k.empty()) {
            extra += ", close-up " + k + at;
        } else if (std::string e = number(n, "in_", ""); !e.empty() && c->parent() && c->parent()->name() == "IN_WIN_PAN") {
            extra += ", inspection window entry " + e + at;
        } else if (n == "HomeMc" || n == "watch_vid" || n == "popUp") {
            extra += ", " + n;
        }
    }
    if (where.empty() && stage.root()) where = "root screen " + stage.root()->currentLabel();
    out.precision(1);
    out << std::fixed << where << extra << ", at " << stage.now() / 1000 << " s";
    return out.str();
}

std::string roomName(int level, int n) { return "level " + std::to_string(level) + ", room view a" + std::to_string(n); }

// The hotspots m<K> of a room view, by their numbers.
std::vector<int> hotspots(const ClipPtr& room) {
    std::vector<int> out;
    for (const auto& c : room->children()) {
        const std::string& n = c->name();
        if (n.size() < 2 || n[0] != 'm' || n.find_first_not_of("0123456789", 1) != std::string::npos) continue;
        if (c->frameOfLabel("a2")) out.push_back(std::stoi(n.substr(1)));
    }
    return out;
}

// The frames a clip can rest on: each labelled frame, each frame that stops it, and its first
// frame when it does not play by itself. A clip of one frame has nothing to step.
std::vector<int> restingFrames(const pf::Clip& c) {
    const pf::Symbol& s = c.symbol();
    std::set<int> out;
    if (s.frames <= 1) return {};
    for (const auto& [label, frame] : s.labels) out.insert(frame);
    out.insert(s.stops.begin(), s.stops.end());
    if (!s.autoplay) out.insert(1);
    return {out.begin(), out.end()};
}

// Whether the hotspot holds its close-up m<K>_1 on that frame (the close-up walk shows it).
bool holdsScene(const pf::Clip& hotspot, int frame) {
    for (const pf::Placement& p : hotspot.symbol().children)
        if (p.name == hotspot.name() + "_1" && frame >= p.from && (p.toEnd || frame <= p.to)) return true;
    return false;
}

std::string frameName(const pf::Clip& c, int frame) {
    for (const auto& [label, at] : c.symbol().labels)
        if (at == frame) return "frame " + std::to_string(frame) + " \"" + label + "\"";
    return "frame " + std::to_string(frame);
}

// The clip as its art draws it on each frame it can rest on, and on each of those each of its
// own looks (a child that has frames to rest on, its close-up aside) on each of theirs; then
// back where it stood. The level's handlers of those frames are dropped first, so that the
// frame shows what the art puts there and no handler moves on from it: a walk on a game of its
// own, which no later screen of that game needs.
void stepLooks(const ClipPtr& c, const std::string& where, Findings& f, const pf::Stage& stage, bool nested = true) {
    const std::vector<int> frames = restingFrames(*c);
    if (frames.empty()) return;
    const int back = c->currentFrame();
    for (int k = 1; k <= c->totalFrames(); ++k) c->unbindFrame(k);
    for (int frame : frames) {
        if (holdsScene(*c, frame)) continue;
        c->gotoAndStop(frame);
        const std::string here = where + " " + c->name() + " at " + frameName(*c, frame);
        f.look(stage, here);
        if (!nested) continue;
        const std::vector<ClipPtr> looks = c->children();
        for (const ClipPtr& look : looks)
            if (look->name() != c->name() + "_1") stepLooks(look, here + ",", f, stage, false);
    }
    c->gotoAndStop(back);
}

void walkLevel(int level, Findings& f) {
    const std::string L = "level " + std::to_string(level);
    // The play page, its dialogs, the final page.
    {
        Game g;
        f.watch(g.stage);
        g.enter(level);
        f.look(g.stage, L + ", play page");
        g.tap(g.level(level)->child("Play_level"));
        f.look(g.stage, roomName(level, 1));
        g.tap(g.level(level)->child("HOME_BTN"));
        f.look(g.stage, L + ", home dialog");
        g.tap(g.level(level)->child("HINT_BTN"));
        f.look(g.stage, L + ", home and hint dialogs");
        g.tap(g.level(level)->descendant("watch_vid/vidNo_Btn"));
        g.tap(g.level(level)->descendant("HomeMc/hmeNoBtn"));
        g.tap(g.level(level)->child("HINT_BTN"));
        f.look(g.stage, L + ", hint dialog");
        g.tap(g.level(level)->descendant("watch_vid/vidNo_Btn"));
        g.fakes.network.change(std::vector<pf::NetInterface>{{"eth0", false}});
        g.stage.advance(1500);
        f.look(g.stage, L + ", network pop-up");
    }
    {
        Game g;
        f.watch(g.stage);
        g.enter(level);
        g.tap(g.level(level)->child("Play_level"));
        g.level(level)->gotoAndStop("FinalPage");
        g.waitFrames(2);
        f.look(g.stage, L + ", final page");
    }
    // Each room view, each close-up at each of its labels.
    for (int n = 1; n <= 4; ++n) {
        Game g;
        f.watch(g.stage);
        g.enter(level);
        g.tap(g.level(level)->child("Play_level"));
        ClipPtr stageClip = g.level(level);
        LevelEngine& e = g.engine(level);
        stageClip->gotoAndStop("a" + std::to_string(n));
        g.waitFrames(2);
        f.look(g.stage, roomName(level, n));
        ClipPtr room = stageClip->child("Clip" + std::to_string(n));
        for (int k : hotspots(room)) {
            const std::string zoom = roomName(level, n) + ", close-up " + std::to_string(k);
            ClipPtr m = room->child("m" + std::to_string(k));
            e.ZOOM_PRESS_FUN(pf::MouseEvent{pf::MouseEv::Tap, m, m, 0, 0});
            g.waitFrames(1);
            f.look(g.stage, zoom);
            if (ClipPtr scene = m->findChild("m" + std::to_string(k) + "_1")) {
                for (int frame : restingFrames(*scene)) {
                    try {
                        scene->gotoAndStop(frame);
                    } catch (const std::exception& ex) {
                        ADD_FAILURE() << zoom << " at " << frameName(*scene, frame) << ": " << ex.what();
                        continue;
                    }
                    f.look(g.stage, zoom + " at " + frameName(*scene, frame));
                }
            }
            e.DOWN_SET_FUN();
            if (e.GME_CLIP) e.DOWN_SET_FUN();
            g.waitFrames(1);
        }
        // Each hotspot's closed looks and each prop of the room at every frame it rests on,
        // with the items that lie there.
        const std::vector<ClipPtr> things = room->children();
        for (const ClipPtr& c : things) stepLooks(c, roomName(level, n) + ",", f, g.stage);
    }
    // Each entry of the inspection window.
    {
        Game g;
        f.watch(g.stage);
        g.enter(level);
        g.tap(g.level(level)->child("Play_level"));
        LevelEngine& e = g.engine(level);
        for (int k = 1; k < static_cast<int>(e.GME_IN_WIN_ARR.size()); ++k) {
            const std::string entry = L + ", inspection window entry " + std::to_string(k);
            if (!e.GME_IW_CLIP) break;
            e.GME_IW_CLIP->gotoAndStop(k);
            if (auto close = e.STAGE_CHILD("CloseBtn")) close->visible = true;
            g.waitFrames(1);
            f.look(g.stage, entry);
            if (ClipPtr in = e.GME_IW_CLIP->findChild("in_" + std::to_string(k)))
                for (int frame : restingFrames(*in)) {
                    in->gotoAndStop(frame);
                    f.look(g.stage, entry + " at " + frameName(*in, frame));
                }
            e.CLOSE_BTN_FUN(pf::MouseEvent{});
        }
    }
}

}  // namespace

TEST(ArtOfTheGame, RootScreens) {
    ASSERT_TRUE(measurer().hasFont()) << "no font to measure texts with";
    Findings f("root screens");
    Game g;
    f.watch(g.stage);
    f.look(g.stage, "loading screen");
    g.untilRoot("a2");
    f.look(g.stage, "play page");
    g.tapRoot("play_btn");
    f.look(g.stage, "instructions");
    g.tapRoot("next_btns");
    f.look(g.stage, "level select");
    g.fakes.app.sendKey(pf::Key::Back);
    g.waitFrames(2);
    f.look(g.stage, "level select, exit dialog");
    const std::string report = f.report();
    EXPECT_TRUE(report.empty()) << report;
}

class ArtOfEachLevel : public ::testing::TestWithParam<int> {};

TEST_P(ArtOfEachLevel, EveryScreen) {
    ASSERT_TRUE(measurer().hasFont()) << "no font to measure texts with";
    Findings f("level " + std::to_string(GetParam()));
    walkLevel(GetParam(), f);
    const std::string report = f.report();
    EXPECT_TRUE(report.empty()) << report;
}

// The level played through by its script, looked at before every line: the screens as a player
// meets them, items taken and things opened.
TEST_P(ArtOfEachLevel, ThePlayedLevel) {
    ASSERT_TRUE(measurer().hasFont()) << "no font to measure texts with";
    Findings f("level " + std::to_string(GetParam()) + " played");
    Game g;
    f.watch(g.stage);
    pf::ScriptDriver driver(g.stage, g.fakes);
    driver.screenshot = [](const std::string&) { return std::string(); };  // the check looks itself
    std::map<std::string, bool> looked;
    driver.stopped = [&] {
        // A screen under the input lock is one of an animation's passing frames.
        if (g.stage.inputLocked() || g.stage.pointerIsDown()) return false;
        // The same screen is looked at once.
        std::ostringstream sig;
        for (const auto& c : g.stage.displayList())
            if (c->shownOnStage())
                sig << c->path() << ':' << c->currentFrame() << ':' << c->x << ',' << c->y << ':' << c->text() << ';';
        if (!looked[sig.str()]) {
            looked[sig.str()] = true;
            f.look(g.stage, "level " + std::to_string(GetParam()) + " played, " + whereNow(g.stage));
        }
        return false;
    };
    std::ostringstream out;
    const std::string script =
        std::string(ESCAPE_TESTS_DIR) + "/scripts/level" + std::to_string(GetParam()) + "/play.script";
    ASSERT_EQ(driver.runFile(script, out), 0) << out.str();
    g.waitFrames(2);
    f.look(g.stage, "level " + std::to_string(GetParam()) + " played, at the end");
    const std::string report = f.report();
    EXPECT_TRUE(report.empty()) << report;
}

INSTANTIATE_TEST_SUITE_P(Levels, ArtOfEachLevel, ::testing::Values(1, 2, 3, 4));
