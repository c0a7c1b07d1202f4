// Timeline clips: frames, labels, handlers, children, stacking, geometry and what marks the stage changed.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "Fixture.h"

using fixture::World;
using pf::ClipPtr;

TEST(ClipLabels, CurrentLabelIsTheLastLabelAtOrBeforeTheFrame) {
    World w;
    struct Case {
        int frame;
        const char* label;
        const char* exact;
    };
    // Frames 3 and 5 carry no label of their own. On frame 3 currentLabel falls back to a2, the
    // nearest one before it, while currentFrameLabel is empty because it takes an exact match.
    for (Case c : {Case{1, "a1", "a1"}, Case{2, "a2", "a2"}, Case{3, "a2", ""}, Case{4, "a4", "a4"}, Case{5, "a4", ""}}) {
        w.root->gotoAndStop(c.frame);
        EXPECT_EQ(w.root->currentLabel(), c.label) << "frame " << c.frame;
        EXPECT_EQ(w.root->currentFrameLabel(), c.exact) << "frame " << c.frame;
    }
    EXPECT_EQ(w.root->labelMap().at("a4"), 4);
    EXPECT_EQ(w.root->totalFrames(), 5);
}

TEST(ClipLabels, BadMovesNameTheClip) {
    World w;
    try {
        w.root->gotoAndStop("nope");
        FAIL();
    } catch (const pf::ClipError& e) {
        EXPECT_NE(std::string(e.what()).find("root: no label \"nope\""), std::string::npos) << e.what();
    }
    // Frames count from 1 and the root has 5, so 6 and 0 lie just past either end.
    EXPECT_THROW(w.root->gotoAndStop(6), pf::ClipError);
    EXPECT_THROW(w.root->gotoAndPlay(0), pf::ClipError);
}

TEST(ClipHandlers, AMoveRunsTheTargetHandlerBeforeItReturns) {
    World w;
    std::vector<std::string> log;
    // Logging the frame from inside the handler shows that the clip already stands on frame 2 when
    // the handler runs.
    w.root->bindLabel("a2", [&] { log.push_back("a2 at " + std::to_string(w.root->currentFrame())); });
    w.root->gotoAndStop("a2");
    log.push_back("after");
    EXPECT_EQ(log, (std::vector<std::string>{"a2 at 2", "after"}));
}

TEST(ClipHandlers, BindingTheCurrentFrameRunsAtOnceAndOtherFramesNot) {
    World w;
    int a1 = 0, a2 = 0;
    // A new root stands on frame 1, which is a1, so this handler runs inside bindLabel itself. The
    // one for a2 has to wait for a move.
    w.root->bindLabel("a1", [&] { ++a1; });
    EXPECT_EQ(a1, 1);
    w.root->bindLabel("a2", [&] { ++a2; });
    EXPECT_EQ(a2, 0);
    // Binding again replaces the handler, and runs the new one since the clip stands there.
    int replaced = 0;
    w.root->bindLabel("a1", [&] { ++replaced; });
    EXPECT_EQ(a1, 1);
    EXPECT_EQ(replaced, 1);
    // The clip must leave a1 and come back to run the handler again, since a move to the frame it
    // stands on runs none.
    w.root->gotoAndStop("a2");
    w.root->gotoAndStop("a1");
    EXPECT_EQ(replaced, 2);
    EXPECT_EQ(a1, 1);
}

TEST(ClipHandlers, AMoveToTheCurrentFrameRunsNothingButSetsPlayState) {
    World w;
    int runs = 0;
    // The inner gotoAndStop finds the clip already on frame 2, so it does not call the handler
    // again and there is no endless recursion. It still stops the clip, which is why isPlaying is
    // false after the outer gotoAndPlay.
    w.root->bindLabel("a2", [&] {
        ++runs;
        w.root->gotoAndStop("a2");  // a handler that stops on its own label
    });
    w.root->gotoAndPlay("a2");
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(w.root->isPlaying());
    // The clip is on a2 already: the handler, and with it the stop, does not run, so this time the
    // play state holds.
    w.root->gotoAndPlay("a2");
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(w.root->isPlaying());
}

TEST(ClipHandlers, NestedMovesRunDepthFirstAndTheInnerMoveWins) {
    World w;
    std::vector<std::string> log;
    w.root->bindLabel("a2", [&] {
        log.push_back("a2 in");
        w.root->gotoAndPlay("a4");
        log.push_back("a2 out");
    });
    w.root->bindLabel("a4", [&] { log.push_back("a4"); });
    // The move to a2 runs its handler, which moves on to a4 and runs that handler to its end
    // before "a2 out" is logged. The outer move then has nothing left to apply: frame 4 and the
    // play state of the inner gotoAndPlay stay.
    w.root->gotoAndStop("a2");
    EXPECT_EQ(log, (std::vector<std::string>{"a2 in", "a4", "a2 out"}));
    EXPECT_EQ(w.root->currentFrame(), 4);
    EXPECT_TRUE(w.root->isPlaying());  // the stop of the outer move does not come back
}

TEST(ClipHandlers, PlayAndStopRunNoHandler) {
    World w;
    int runs = 0;
    w.root->bindLabel("a2", [&] { ++runs; });
    w.root->gotoAndStop("a2");
    w.root->play();
    w.root->stop();
    w.root->play();
    EXPECT_EQ(runs, 1);
}

TEST(ClipChildren, ChildrenExistBeforeTheFrameHandlerAndAreNewOnEachEntry) {
    World w;
    ClipPtr seen;
    // The panel begins on frame 2, and child() throws for a missing name. That the handler can
    // fetch it shows that children are placed before handlers run.
    w.root->bindLabel("a2", [&] { seen = w.root->child("panel"); });
    w.root->gotoAndStop("a2");
    ASSERT_TRUE(seen);
    seen->num = 7;
    seen->child("btn")->num = 3;
    w.root->gotoAndStop(3);  // panel goes on over frames 2..5
    EXPECT_EQ(w.root->child("panel"), seen);
    EXPECT_EQ(w.root->child("panel")->child("btn")->num, 3);

    // Back on frame 1 the child "first", which spans frames 1 to 2, is built anew, as it went away
    // on frame 3.
    w.root->gotoAndStop(1);
    ClipPtr first = w.root->child("first");
    first->num = 5;
    w.root->gotoAndStop(4);  // first leaves its span
    EXPECT_FALSE(w.root->hasChild("first"));
    w.root->gotoAndStop(1);
    ClipPtr again = w.root->child("first");
    // The test still holds the old pointer, so the old clip is alive and the new one cannot share
    // its address. The values written to the old clip do not carry over.
    EXPECT_NE(again, first);
    EXPECT_EQ(again->num, 0);
    EXPECT_EQ(again->currentFrame(), 1);
}

TEST(ClipChildren, AKeyframeMovesTheSameChild) {
    World w;
    // The art lists "slide" twice, on frame 1 at x 0 and on frames 2 to 3 at x 200. The spans
    // touch and share name and symbol, so the second entry moves the living clip instead of making
    // a new one, and num survives.
    ClipPtr slide = w.root->child("slide");
    EXPECT_DOUBLE_EQ(slide->x, 0);
    slide->num = 9;
    w.root->gotoAndStop(2);
    EXPECT_EQ(w.root->child("slide"), slide);
    EXPECT_DOUBLE_EQ(slide->x, 200);
    EXPECT_EQ(slide->num, 9);
}

TEST(ClipChildren, NewChildrenStackByArtOrder) {
    World w;
    w.root->gotoAndStop(2);
    std::vector<std::string> names;
    for (const auto& c : w.root->children()) names.push_back(c->name());
    // The panel is new on frame 2 but goes in below the strip, which has been there since frame 1.
    // The place in the art decides, not the time of arrival.
    EXPECT_EQ(names, (std::vector<std::string>{"back", "first", "anim", "slide", "panel", "strip"}));
    w.root->gotoAndStop(5);
    EXPECT_EQ(w.root->childAt(w.root->numChildren() - 1)->name(), "top");
}

TEST(ClipChildren, AMissingChildNamesThePathAndTheName) {
    World w;
    w.root->gotoAndStop(2);
    try {
        w.root->child("panel")->child("nothing");
        FAIL();
    } catch (const pf::ClipError& e) {
        std::string m = e.what();
        EXPECT_NE(m.find("root/panel: no child \"nothing\""), std::string::npos) << m;
        // The message also lists names that do exist, here btn, to help find a misspelt one.
        EXPECT_NE(m.find("btn"), std::string::npos) << m;
    }
    // findChild is the lookup for a child that may be absent: it gives null where child() throws.
    EXPECT_EQ(w.root->findChild("nothing"), nullptr);
    EXPECT_EQ(w.root->descendant("panel/btn")->path(), "root/panel/btn");
}

TEST(ClipChildren, ARemovedClipStaysValidAndInert) {
    World w;
    // Keep this pointer past the span of the child: the move to frame 4 takes the clip off the
    // stage, but the shared pointer keeps the object and its values alive.
    ClipPtr first = w.root->child("first");
    int runs = 0;
    first->num = 4;
    w.root->gotoAndStop(4);
    EXPECT_FALSE(first->onStage());
    EXPECT_EQ(first->num, 4);
    EXPECT_EQ(first->name(), "first");
    first->bindFrame(1, [&] { ++runs; });  // harmless, and runs nothing off the stage
    first->gotoAndStop(1);
    first->x = 50;
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(first->parent(), nullptr);
}

TEST(ClipStacking, SetChildIndexPutsTheChildBackAndKeepsTheOthersInOrder) {
    World w;
    w.root->gotoAndStop(2);
    auto order = [&] {
        std::string s;
        for (const auto& c : w.root->children()) s += c->name() + " ";
        return s;
    };
    const std::string before = order();
    ClipPtr anim = w.root->child("anim");
    int ind = w.root->childIndex(*anim);
    w.root->raiseToTop(*anim);
    EXPECT_EQ(w.root->childIndex(*anim), w.root->numChildren() - 1);
    // On frame 2 anim has index 2 of six children. Raising it to 5 shifts slide, panel and strip
    // down by one, and setting index 2 shifts them up again, so the whole order returns.
    w.root->setChildIndex(*anim, ind);
    EXPECT_EQ(order(), before);
    EXPECT_THROW(w.root->setChildIndex(*anim, 99), pf::ClipError);
}

TEST(ClipGeometry, BoundsAndOverlapInStageCoordinates) {
    World w;
    w.root->gotoAndStop(2);
    ClipPtr btn = w.root->child("panel")->child("btn");
    pf::Rect b = btn->boundsOnStage();
    // The panel's x of 400 plus the button's own 10 gives 410. The panel's y is 0, so y stays 10.
    EXPECT_DOUBLE_EQ(b.x, 410);
    EXPECT_DOUBLE_EQ(b.y, 10);
    EXPECT_DOUBLE_EQ(b.w, 100);
    ClipPtr cover = w.root->child("panel")->child("cover");
    EXPECT_TRUE(btn->hitTestObject(*cover));  // hidden clips still overlap
    // The button covers 410..510 by 10..60 and anim 300..340 by 300..340, so they share no point.
    EXPECT_FALSE(btn->hitTestObject(*w.root->child("anim")));
    ClipPtr back = w.root->child("back");
    EXPECT_DOUBLE_EQ(back->boundsOnStage().w, 800);  // scale 8 of a 100-wide box
    // Taking the button's stage origin (410, 10) from (420, 30) leaves (10, 20).
    pf::Point p = btn->globalToLocal({420, 30});
    EXPECT_DOUBLE_EQ(p.x, 10);
    EXPECT_DOUBLE_EQ(p.y, 20);
    // A masked strip still overlaps by its whole box.
    ClipPtr item2 = w.root->child("strip")->child("item2");
    // The strip's 100 plus the item's 150. The mask ends at stage x 200, so the item lies wholly
    // outside it, yet its bounds are not cut.
    EXPECT_DOUBLE_EQ(item2->boundsOnStage().x, 250);
}

TEST(ClipText, TextFieldsStartWithTheArtTextAndTakeNewText) {
    World w;
    w.root->gotoAndStop(2);
    ClipPtr txt = w.root->child("panel")->child("txt");
    EXPECT_TRUE(txt->isTextField());
    EXPECT_EQ(txt->text(), "0");
    txt->setText("480");
    EXPECT_EQ(txt->text(), "480");
}

// Rule 17: every change of what a clip on the stage draws marks the stage changed, a
// restacking and a new text as much as a move; a write of the value a field holds marks
// nothing.
TEST(ClipDrawing, EveryChangeOfWhatIsDrawnMarksTheStageAndTheSameValueNothing) {
    World w;
    w.root->gotoAndStop(2);
    ClipPtr panel = w.root->child("panel"), txt = panel->child("txt"), cover = panel->child("cover");
    ClipPtr anim = w.root->child("anim");
    // Taken before any case runs, so that the case that puts the panel back knows where it was.
    const int place = w.root->childIndex(*panel);
    struct Case {
        const char* what;
        std::function<void()> change;
        bool marks;
    };
    // The order of the cases matters, as they share one world. Each case that expects no mark
    // repeats the value the case before it left, or writes a field to itself.
    const std::vector<Case> cases = {
        {"a new text", [&] { txt->setText("480"); }, true},
        {"the same text", [&] { txt->setText("480"); }, false},
        {"raised to the top", [&] { w.root->raiseToTop(*panel); }, true},
        {"put back in its place", [&] { w.root->setChildIndex(*panel, place); }, true},
        {"shown", [&] { cover->visible = true; }, true},
        {"shown again", [&] { cover->visible = true; }, false},
        {"moved", [&] { panel->x += 5; }, true},
        {"put where it is", [&] { panel->y = panel->y; }, false},
        {"scaled", [&] { panel->scaleX = 2; }, true},
        {"glowing", [&] { panel->setGlow(true); }, true},
        {"glowing still", [&] { panel->setGlow(true); }, false},
        {"another frame", [&] { anim->gotoAndStop(3); }, true},
        {"the frame it stands on", [&] { anim->gotoAndStop(3); }, false},
    };
    for (const Case& c : cases) {
        // Cleared before each change, or a mark left by an earlier case would hide a missing one
        // or fail a case that should mark nothing.
        w.stage.dirty = false;
        c.change();
        EXPECT_EQ(w.stage.dirty, c.marks) << c.what;
    }
}
