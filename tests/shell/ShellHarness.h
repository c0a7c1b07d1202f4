#pragma once
// The game shell on a stage with recording fakes and virtual time, and a small test level
// that stands in for the real ones and writes down what the root asks of it.

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Driver.h"
#include "Fakes.h"
#include "MainClass.h"
#include "Stage.h"

namespace shelltest {

class Harness;

// Buttons on its stage clip (tests/fixtures/shell/levels.json): playBtn on the play page,
// endBtn (the level's last step), hintBtn and homeBtn in the room, nextBtn, homeBtn and
// rateBtn on the final page.
class TestLevel : public LevelObject {
public:
    TestLevel(Harness& h, MainClass& root, int level, pf::ClipPtr clip);

    void SAVE_FUN() override;
    void REMOVE_LIST() override;
    void FINAL_PAGE_FUN() override;
    void detach() override;

    // The level's last step: the root's overlay takes over.
    void escape();

    int level() const { return level_; }
    const pf::ClipPtr& clip() const { return clip_; }
    int saves = 0;
    int finalPages = 0;
    bool detached = false;

private:
    void playPage();
    void roomView();
    void home();
    void nextLevel();
    template <typename Fn>
    void arm(const char* name, Fn fn);

    Harness& h_;
    MainClass& root_;
    int level_;
    pf::ClipPtr clip_;
};

GameSettings testSettings();
// The game's root art with the test level's stage clips (and fixture overlays, if any).
std::shared_ptr<const pf::Art> testArt(const std::vector<std::string>& overlays = {});

class Harness {
public:
    // android: the system reports Android; overlays: fixture art files of
    // tests/fixtures/shell put over the game's art; video: the video service is supported.
    explicit Harness(bool android = false, const std::vector<std::string>& overlays = {}, bool video = true);
    ~Harness();

    MainClass& game() { return *game_; }
    pf::ClipPtr root() { return stage.root(); }
    pf::ClipPtr clip(const std::string& path) { return stage.root()->descendant(path); }
    std::string rootLabel() { return stage.root()->currentLabel(); }

    // Everything the root asked of the level objects, in order: "save 1", "remove 1", ...
    std::vector<std::string> journal;
    std::vector<std::weak_ptr<TestLevel>> made;  // every level object created, in order
    std::shared_ptr<TestLevel> live(int n);      // the object in Obj[n], as a TestLevel

    void wait(double ms) { stage.advance(ms); }
    // Advances frame by frame until the root shows the label (at most `limit` ms).
    bool waitForRoot(const std::string& label, double limit = 10000);
    // Advances 1 ms at a time until pred() holds (at most `limit` ms), so that the clock stands
    // within 1 ms of the moment it came true.
    template <typename Pred>
    bool stepUntil(Pred pred, double limit = 10000) {
        for (double waited = 0; waited <= limit; waited += 1) {
            if (pred()) return true;
            stage.advance(1);
        }
        return pred();
    }
    // Taps the clip at the centre of its visible part; fails the test when it cannot.
    void tap(const std::string& path);
    void key(pf::Key k) { fakes.app.sendKey(k); }
    bool dialogOpen() { return clip("ext_level")->y == 0; }
    bool logged(const std::string& e) const { return fakes.log.contains(e); }
    std::size_t count(const std::string& e) const { return fakes.log.countOf(e); }
    // The events logged since the last mark; moves the mark past them.
    std::vector<std::string> since() {
        auto v = fakes.log.sinceMark();
        fakes.log.mark();
        return v;
    }

    // The road to a screen, as a player takes it.
    void toPlayPage();
    void toLevelSelect();
    void enterLevel(int n);   // from level select; waits until the loading panel is done
    void startRun(int n);     // enters the level and taps its Play button
    void endRun(int n);       // starts a run and plays its last step

    // Plays a driver script in process; returns its result and keeps its output.
    int run(const std::string& script, const std::string& name = "scenario");
    std::string output;

    pf::FakeServices fakes;
    pf::Services services;
    pf::Stage stage;

private:
    std::unique_ptr<MainClass> game_;
};

}  // namespace shelltest
