// The frame tick, the input dispatch, the input lock and masks.
#include <gtest/gtest.h>

#include "Fixture.h"

using fixture::World;
using pf::ClipPtr;
using pf::MouseEv;

TEST(StageTick, PlayingClipsAdvanceAndWrapToFrameOneRunningItsHandler) {
    World w;
    ClipPtr anim = w.root->child("anim");
    ASSERT_TRUE(anim->isPlaying());  // many-frame clips play when created
    std::vector<int> seen;
    anim->bindFrame(1, [&] { seen.push_back(1); });
    anim->bindFrame(3, [&] { seen.push_back(3); });
    for (int i = 0; i < 4; ++i) w.stage.tick();
    EXPECT_EQ(seen, (std::vector<int>{1, 3, 1}));  // binding frame 1 runs at once
    EXPECT_EQ(anim->currentFrame(), 1);
    EXPECT_TRUE(w.fakes.log.contains("sound Door"));  // the art's frame sound on frame 2
}

TEST(StageTick, StopFramesAndStillSymbols) {
    auto art = pf::loadArtFromStrings({{"a.json", R"({"stage": {"root": "R"}, "symbols": {
        "Once": {"frames": 3, "stops": [3]}, "Still": {"frames": 3, "autoplay": false},
        "R": {"children": [{"name": "once", "symbol": "Once"}, {"name": "still", "symbol": "Still"}]}}})"}});
    pf::Stage stage(art);
    auto root = stage.createRoot();
    for (int i = 0; i < 5; ++i) stage.tick();
    EXPECT_EQ(root->child("once")->currentFrame(), 3);
    EXPECT_FALSE(root->child("once")->isPlaying());
    EXPECT_EQ(root->child("still")->currentFrame(), 1);
}

// The stage animates exactly while a clip on it plays, however the clips come to play or
// stop: play and stop, a stop frame, children that a frame creates and removes with the
// clips playing inside them; a tick finds them however deep they are.
TEST(StageTick, TheStageAnimatesExactlyWhileAClipOnItPlays) {
    auto art = pf::loadArtFromStrings({{"a.json", R"({"stage": {"root": "R"}, "symbols": {
        "Spin": {"frames": 4}, "Once": {"frames": 3, "stops": [3]},
        "Holder": {"children": [{"name": "spin", "symbol": "Spin"}]},
        "R": {"frames": 4, "children": [
          {"name": "box", "children": [{"name": "once", "symbol": "Once"}]},
          {"name": "holder", "symbol": "Holder", "frames": [2, 3]}]}}})"}});
    pf::Stage stage(art);
    ClipPtr root = stage.createRoot();
    auto spin = [&] { return root->child("holder")->child("spin"); };
    struct Step {
        const char* what;
        std::function<void()> change;
        bool animating;
    };
    const std::vector<Step> steps = {
        {"a child of a child plays", [] {}, true},
        {"it reaches its stop frame", [&] { stage.tick(), stage.tick(); }, false},
        {"a frame makes a child holding a playing clip", [&] { root->gotoAndStop(2); }, true},
        {"that clip stops", [&] { spin()->stop(); }, false},
        {"and plays again", [&] { spin()->play(); }, true},
        {"the frame after keeps it", [&] { root->gotoAndStop(3); }, true},
        {"a tick moves it on",
         [&] {
             const int f = spin()->currentFrame();
             stage.tick();
             EXPECT_EQ(spin()->currentFrame(), f % 4 + 1);
         },
         true},
        {"a frame removes the child", [&] { root->gotoAndStop(4); }, false},
        {"the root plays", [&] { root->play(); }, true},
        {"and makes the child again on its way round", [&] { stage.tick(), stage.tick(), root->stop(); }, true},
        {"every clip stopped", [&] { spin()->gotoAndStop(1); }, false},
    };
    for (const auto& st : steps) {
        st.change();
        std::vector<pf::Clip*> plays;
        for (const auto& c : stage.displayList())
            if (c->isPlaying()) plays.push_back(c.get());
        EXPECT_EQ(stage.animating(), st.animating) << st.what;
        EXPECT_EQ(!plays.empty(), st.animating) << st.what;
    }
}

TEST(StageTick, OrderParentFirstAndNoSecondStepForAClipMovedInTheTick) {
    World w;
    w.root->gotoAndStop(2);
    ClipPtr anim = w.root->child("anim");
    std::vector<std::string> log;
    w.stage.onEnterFrame(&log, [&] { log.push_back("enterframe"); });
    w.root->bindFrame(3, [&] {
        log.push_back("root 3");
        anim->gotoAndPlay(4);  // moved in this tick: it does not advance again in it
    });
    anim->bindFrame(2, [&] { log.push_back("anim 2"); });
    anim->bindFrame(4, [&] { log.push_back("anim 4"); });
    w.root->play();
    w.stage.tick();
    EXPECT_EQ(log, (std::vector<std::string>{"enterframe", "root 3", "anim 4"}));
    EXPECT_EQ(anim->currentFrame(), 4);
    w.stage.offEnterFrame(&log);
    w.root->stop();
    w.stage.tick();
    EXPECT_EQ(anim->currentFrame(), 1);
}

TEST(StageTick, TicksFallAtTheFrameRateAndTimersBetweenThem) {
    World w;  // 10 frames a second
    std::vector<std::string> log;
    w.stage.onEnterFrame(&log, [&] { log.push_back("tick " + std::to_string(static_cast<int>(w.stage.now()))); });
    w.stage.scheduler().setTimeout(100, [&] { log.push_back("timer 100"); });
    w.stage.scheduler().setTimeout(150, [&] { log.push_back("timer 150"); });
    w.stage.advance(200);
    EXPECT_EQ(log, (std::vector<std::string>{"timer 100", "tick 100", "timer 150", "tick 200"}));
    EXPECT_DOUBLE_EQ(w.stage.now(), 200);
}

struct InputWorld : World {
    std::vector<std::string> log;
    InputWorld() {
        root->gotoAndStop(2);
        listen(root, "root");
        listen(root->child("panel"), "panel");
        listen(root->child("panel")->child("btn"), "btn");
        listen(root->child("back"), "back");
    }
    void listen(const ClipPtr& c, const std::string& n) {
        for (auto ev : {MouseEv::Press, MouseEv::Release, MouseEv::Tap})
            c->on(ev, "log", [this, n, ev](const pf::MouseEvent& e) {
                const char* k = ev == MouseEv::Press ? "press" : ev == MouseEv::Release ? "release" : "tap";
                log.push_back(std::string(k) + " " + n + "<" + e.target->name());
            });
    }
    void tapAt(double x, double y) {
        stage.pointerDown(x, y);
        stage.pointerUp(x, y);
    }
};

TEST(StageInput, ATapGoesToTheTopmostShapeAndBubbles) {
    InputWorld w;
    w.tapAt(420, 20);  // btn, under the hidden cover
    EXPECT_EQ(w.log, (std::vector<std::string>{"press btn<btn", "press panel<btn", "press root<btn",
                                               "release btn<btn", "release panel<btn", "release root<btn",
                                               "tap btn<btn", "tap panel<btn", "tap root<btn"}));
    w.log.clear();
    w.tapAt(550, 150);  // the panel's own rectangle
    EXPECT_EQ(w.log.front(), "press panel<panel");
    w.log.clear();
    w.tapAt(700, 300);  // nothing but the background
    EXPECT_EQ(w.log.front(), "press back<back");
}

TEST(StageInput, ATapNeedsPressAndReleaseOnTheSameClip) {
    InputWorld w;
    w.stage.pointerDown(420, 20);
    w.stage.pointerUp(550, 150);
    for (const auto& e : w.log) EXPECT_EQ(e.find("tap"), std::string::npos) << e;
    EXPECT_EQ(w.log.back(), "release root<panel");  // the release still bubbles to the root
}

TEST(StageInput, HiddenAndDeafClipsLetTapsThrough) {
    InputWorld w;
    ClipPtr btn = w.root->child("panel")->child("btn");
    btn->visible = false;
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.front(), "press panel<panel");
    w.log.clear();
    btn->visible = true;
    btn->mouseEnabled = false;
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.front(), "press panel<panel");
    w.log.clear();
    btn->mouseEnabled = true;
    w.root->child("panel")->mouseChildren = false;
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.front(), "press panel<panel");
}

TEST(StageInput, TheInputLockStopsPressReleaseAndTapButNotTime) {
    InputWorld w;
    int ticks = 0, timers = 0;
    w.stage.onEnterFrame(&ticks, [&] { ++ticks; });
    w.stage.scheduler().setTimeout(50, [&] { ++timers; });
    w.stage.setInputLocked(true);
    w.tapAt(420, 20);
    w.stage.advance(100);
    EXPECT_TRUE(w.log.empty());
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(timers, 1);
    // A press made under the lock makes no tap when released after it.
    w.stage.pointerDown(420, 20);
    w.stage.setInputLocked(false);
    w.stage.pointerUp(420, 20);
    EXPECT_EQ(w.log, (std::vector<std::string>{"release btn<btn", "release panel<btn", "release root<btn"}));
    // One unlock ends any number of locks.
    w.stage.setInputLocked(true);
    w.stage.setInputLocked(true);
    w.stage.setInputLocked(false);
    w.log.clear();
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.size(), 9u);
}

TEST(StageInput, AReleaseThatSwitchesTheLockOnMakesNoTap) {
    InputWorld w;
    // The button's release starts an animation that locks input: the tap must not follow,
    // although press and release landed on the same clip.
    w.root->child("panel")->child("btn")->on(MouseEv::Release, "lock", [&](const pf::MouseEvent&) {
        w.stage.setInputLocked(true);
    });
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.back(), "release root<btn");
    for (const auto& e : w.log) EXPECT_EQ(e.find("tap"), std::string::npos) << e;
}

TEST(StageInput, TheStagesReleaseListenersHearEveryReleaseAfterTheClips) {
    InputWorld w;
    w.stage.onRelease(&w.log, [&](pf::Point p) {
        w.log.push_back("stage " + std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y)));
    });
    w.tapAt(420, 20);
    EXPECT_EQ(w.log.back(), "stage 420,20");
    EXPECT_EQ(w.log[w.log.size() - 2], "tap root<btn");
    w.log.clear();
    w.stage.pointerUp(-50, -50);  // off the stage: no clip under it
    EXPECT_EQ(w.log, std::vector<std::string>{"stage -50,-50"});
    w.log.clear();
    w.stage.setInputLocked(true);
    w.tapAt(420, 20);
    EXPECT_EQ(w.log, std::vector<std::string>{"stage 420,20"});
    w.stage.cancelOwner(&w.log);
    w.log.clear();
    w.tapAt(420, 20);
    EXPECT_TRUE(w.log.empty());
}

TEST(StageInput, AHandlerMayRemoveItsOwnClipAndBubblingGoesOn) {
    InputWorld w;
    w.root->child("panel")->child("btn")->on(MouseEv::Tap, "leave", [&](const pf::MouseEvent&) {
        w.root->gotoAndStop(1);  // the panel and its button leave the stage
    });
    w.tapAt(420, 20);
    EXPECT_FALSE(w.root->hasChild("panel"));
    EXPECT_EQ(w.log.back(), "tap root<btn");
}

TEST(StageInput, MasksHideAndDeafenWhatLiesOutside) {
    InputWorld w;
    ClipPtr strip = w.root->child("strip");
    for (const auto& n : {"item1", "item2"}) w.listen(strip->child(n), n);
    // The mask is x 100..200 on the stage; item1 fills it, item2 lies beyond it.
    w.tapAt(199.5, 520);
    EXPECT_EQ(w.log.front(), "press item1<item1");
    w.log.clear();
    w.tapAt(200, 520);
    EXPECT_EQ(w.log.front(), "press back<back");
    w.log.clear();
    w.tapAt(260, 520);  // item2 is drawn here but masked out
    EXPECT_EQ(w.log.front(), "press back<back");
    w.log.clear();
    // Slid by one page, item2 shows and takes the tap.
    strip->child("item1")->x = -150;
    strip->child("item2")->x = 0;
    w.tapAt(150, 520);
    EXPECT_EQ(w.log.front(), "press item2<item2");
}

TEST(StageInput, ThePointerInAClipsCoordinates) {
    World w;
    w.root->gotoAndStop(2);
    w.stage.pointerMove(450, 60);
    pf::Point p = w.root->child("panel")->mouse();
    EXPECT_DOUBLE_EQ(p.x, 50);
    EXPECT_DOUBLE_EQ(p.y, 60);
}

// A frame advance marks the stage changed only where the frame draws differently from the
// one before it (its shapes, its children, its mask); the children it keeps stay the same.
TEST(StageTick, AnAdvanceMarksTheStageChangedOnlyWhereTheFrameDrawsDifferently) {
    auto art = pf::loadArtFromStrings({{"a.json", R"({"stage": {"root": "R"}, "symbols": {
        "Anim": {"frames": 8,
                 "draw": [{"rect": [0, 0, 10, 10], "fill": "#f00", "frames": [1, 3]},
                          {"rect": [0, 0, 10, 10], "fill": "#0f0", "frames": [4, 8]}],
                 "children": [{"name": "kid", "frames": [6, 8], "draw": [{"rect": [0, 0, 4, 4], "fill": "#00f"}]}]},
        "R": {"children": [{"name": "anim", "symbol": "Anim"}]}}})"}});
    pf::Stage stage(art);
    auto root = stage.createRoot();
    ClipPtr anim = root->child("anim");
    std::vector<int> marked;
    ClipPtr kid;
    for (int i = 0; i < 10; ++i) {
        stage.dirty = false;
        stage.tick();
        if (stage.dirty) marked.push_back(anim->currentFrame());
        if (anim->currentFrame() == 6) kid = anim->child("kid");
        if (anim->currentFrame() == 8) {
            EXPECT_EQ(anim->child("kid"), kid) << "kept from frame 6";
        }
    }
    // Frames 2 to 9, then 1 (the wrap) and 2: new shapes on 4 and 1, the child on 6 and gone on 1.
    EXPECT_EQ(marked, (std::vector<int>{4, 6, 1}));
    EXPECT_FALSE(anim->hasChild("kid"));
}
