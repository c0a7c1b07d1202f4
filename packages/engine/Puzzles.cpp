/*
 * Runs dials, order puzzles and tile swaps on the numbered children of a scene clip. A zoom's
 * handlers arm a puzzle, pass it each tap, then act on the result: dials and tiles are judged by
 * comparing frames with a table, an order puzzle by counting presses. Dials keep their whole state
 * in the clips' frames, an order puzzle adds the caller's OrderCount, and TileSwap holds the pair
 * being swapped. TileSwap keeps references to the level and its Swap data, so both must outlive
 * it.
 */
#include "Puzzles.h"

#include <cstddef>
#include <memory>

#include "LevelScripts.h"

using pf::ClipPtr;
using scripts::numbered;

namespace puzzle {

namespace {

std::size_t at(int i) { return static_cast<std::size_t>(i); }

}  // namespace

// ============================================================================ dials

void arm(LevelEngine& E, const ClipPtr& scene, const Dial& dial, const std::string& key, TapFn fn) {
    if (!scene) return;
    for (int i = 1; i <= dial.wheels(); ++i) {
        ClipPtr wheel = scene->child(numbered(dial.wheel, i));
        // The press and swap code identify an element by num, so numbering goes with arming
        // throughout.
        wheel->num = i;
        wheel->gotoAndStop(1);
        E.ARM(wheel, key, fn);
    }
}

void disarm(LevelEngine& E, const ClipPtr& scene, const Dial& dial, const std::string& key) {
    if (!scene) return;
    for (int i = 1; i <= dial.wheels(); ++i) E.DISARM(scene->findChild(numbered(dial.wheel, i)), key);
}

void turn(const ClipPtr& wheel, const Dial& dial) {
    if (!wheel) return;
    const int next = wheel->currentFrame() + 1;
    // Whichever limit comes first ends the turn. With turn 2 on a wheel of 5 frames, frame 2 goes
    // back to 1; with turn 0, only frame 5 does.
    const bool round = next > wheel->totalFrames() || (dial.turn > 0 && next > dial.turn);
    wheel->gotoAndStop(round ? 1 : next);
}

bool solved(const ClipPtr& scene, const Dial& dial) {
    if (!scene) return false;
    // The first wheel that is missing or on another frame settles the answer.
    for (int i = 1; i <= dial.wheels(); ++i) {
        ClipPtr wheel = scene->findChild(numbered(dial.wheel, i));
        if (!wheel || wheel->currentFrame() != dial.code[at(i)]) return false;
    }
    return true;
}

// ============================================================================ order puzzles

void arm(LevelEngine& E, const ClipPtr& scene, const Order& order, OrderCount& count, const std::string& key,
         TapFn fn) {
    // Reset even when the scene is null, so no half-finished attempt carries over.
    count = {};
    if (!scene) return;
    for (int i = 1; i <= order.buttons; ++i) {
        ClipPtr button = scene->child(numbered("c", i));
        button->num = i;
        button->gotoAndStop(1);
        E.ARM(button, key, fn);
    }
}

void disarm(LevelEngine& E, const ClipPtr& scene, const Order& order, const std::string& key) {
    if (!scene) return;
    for (int i = 1; i <= order.buttons; ++i) E.DISARM(scene->findChild(numbered("c", i)), key);
}

Press press(LevelEngine& E, const ClipPtr& scene, const ClipPtr& button, const Order& order, OrderCount& count,
            bool clueSeen, const std::string& key) {
    if (!scene || !button) return Press::Going;
    // Frame 1 is up and frame 2 is lit or held down; this is noted before the frame changes,
    // because the counting below needs the state at the moment of the press.
    const bool up = button->currentFrame() == 1;
    if (up) {
        button->gotoAndStop(2);
        if (order.flash) {
            // the button lights for a moment, input held meanwhile
            E.DisabledFunc();
            // Held weakly so that the timer does not keep a removed button alive; input is turned
            // on again whether or not the button still exists.
            std::weak_ptr<pf::Clip> lit = button;
            E.AFTER(order.flashMs, [&E, lit] {
                if (ClipPtr b = lit.lock()) b->gotoAndStop(1);
                E.EnabledFunc();
            });
        }
    }
    // A press on a button already down is ignored unless countsWhileLit is set, so it uses up none
    // of the attempt.
    if (up || order.countsWhileLit) {
        ++count.clicks;
        // The length test comes first and guards the lookup. With order 2, 1, 3, pressing 2, 3, 3
        // gives 3 clicks and 2 matches, hence Wrong. Without the clue a press still adds a click
        // but no match, so even the right order ends as Wrong.
        if (count.clicks <= order.presses() && order.order[at(count.clicks)] == button->num && clueSeen)
            ++count.matches;
    }
    // Tested before the wrong-attempt branch, which the same number of clicks would also enter.
    if (count.clicks == order.presses() && count.matches == order.presses()) {
        disarm(E, scene, order, key);
        return Press::Solved;
    }
    if (count.clicks >= order.presses()) {
        // a wrong attempt shows itself only at its end: every button back up, a new attempt
        for (int i = 1; i <= order.buttons; ++i) scene->child(numbered("c", i))->gotoAndStop(1);
        count = {};
        return Press::Wrong;
    }
    return Press::Going;
}

// ============================================================================ tile swaps

TileSwap::TileSwap(LevelEngine& E, const Swap& data, std::string key) : E_(E), data_(data), key_(std::move(key)) {}

// Forgets the pair but touches no clip, so callers must turn the glow off and settle the frames
// first.
void TileSwap::clear() {
    picked = nullptr;
    tapped = nullptr;
    partner = nullptr;
    slidesEnded = 0;
    lit = 0;
    pickedFrame = 0;
    partnerFrame = 0;
}

void TileSwap::deal(const ClipPtr& scene, TapFn fn) {
    clear();
    if (!scene) return;
    for (int i = 1; i <= data_.tiles(); ++i) {
        ClipPtr tile = scene->child(numbered(data_.tile, i));
        tile->gotoAndStop(data_.dealt[at(i)]);
        tile->num = i;
        // The tile's home place, to which slideEnded returns it after a swap.
        tile->dx = tile->x;
        tile->dy = tile->y;
        tile->setGlow(false);
        E_.ARM(tile, key_, fn);
    }
}

// Moves through three states: nothing picked, one tile picked, and a swap running. If tile 1 has
// neighbours 2 and 4, tapping 1 then 2 starts a swap, while 1 then 3, or 1 twice, lets the pick
// go.
void TileSwap::tap(const ClipPtr& tile, const std::function<void()>& afterSwap, bool checkOnLetGo) {
    if (!tile) return;
    tapped = tile;
    if (!picked) {
        // the first tap of a pair picks the tile
        picked = tile;
        lit = 1;
        tile->setGlow(true);
        return;
    }
    if (partner) return;  // a swap is under way
    lit = 2;
    const auto& [left, right] = data_.neighbours.at(at(picked->num));
    if (tile != picked && (tile->num == left || tile->num == right)) {
        // a neighbour: the two tiles slide into each other's places
        ClipPtr first = picked;
        partner = tile;
        // Both pictures are noted before the slides start, for slideEnded to exchange.
        pickedFrame = first->currentFrame();
        partnerFrame = tile->currentFrame();
        tile->setGlow(true);
        E_.DisabledFunc();
        // The first tile's place is copied before its slide begins, since the second slide must
        // aim at where it stood.
        const double fx = first->x, fy = first->y;
        slide(first, tile->x, tile->y, afterSwap);
        slide(tile, fx, fy, afterSwap);
        return;
    }
    // not a neighbour (or the picked tile again): nothing swaps and the pick is let go
    if (checkOnLetGo && afterSwap) afterSwap();
    // The pick stays set, with input off, until the delay ends. The callback uses this object, so
    // it has to live that long.
    E_.DisabledFunc();
    ClipPtr first = picked;
    E_.AFTER(data_.letGoMs, [this, first] {
        E_.EnabledFunc();
        if (first) first->setGlow(false);
        clear();
    });
}

// afterSwap is taken by value because the callback outlives the tap call that supplied it.
void TileSwap::slide(const ClipPtr& tile, double x, double y, std::function<void()> afterSwap) {
    // owned by the level, like its time-outs: a dropped level's slide is cancelled with it
    E_.TWEEN(tile, data_.slideSeconds, x, y, [this, afterSwap] { slideEnded(afterSwap); });
}

void TileSwap::slideEnded(const std::function<void()>& afterSwap) {
    // Both slides report here; the first to end only counts, and the second finishes the swap.
    if (++slidesEnded < 2) return;
    ClipPtr first = picked;
    ClipPtr second = partner;
    if (first && second) {
        // both tiles jump home and take each other's picture
        first->x = first->dx;
        first->y = first->dy;
        second->x = second->dx;
        second->y = second->dy;
        first->setGlow(false);
        second->setGlow(false);
        first->gotoAndStop(partnerFrame);
        second->gotoAndStop(pickedFrame);
    }
    E_.EnabledFunc();
    // Cleared before afterSwap runs, so the callback finds no pick and may check, disarm or deal
    // the tiles again.
    clear();
    if (afterSwap) afterSwap();
}

bool TileSwap::solved(const ClipPtr& scene) const {
    if (!scene) return false;
    for (int i = 1; i <= data_.tiles(); ++i) {
        ClipPtr tile = scene->findChild(numbered(data_.tile, i));
        if (!tile || tile->currentFrame() != data_.solution[at(i)]) return false;
    }
    return true;
}

// Only the listeners go; a pick in progress is kept until clear or deal.
void TileSwap::disarm(const ClipPtr& scene) {
    if (!scene) return;
    for (int i = 1; i <= data_.tiles(); ++i) E_.DISARM(scene->findChild(numbered(data_.tile, i)), key_);
}

}  // namespace puzzle
