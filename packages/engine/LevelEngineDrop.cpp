// Dragging items out of the strip and the drop rules.
#include <algorithm>

#include "LevelEngine.h"

using pf::ClipPtr;
using pf::MouseEv;
using pf::MouseEvent;

namespace {
// The share of the remaining distance that PAN_ENTER_FUN closes on each frame: a ghost 100 units
// behind the pointer is 20 behind after one frame and 4 after two.
constexpr double kFollow = 0.8;
// The drag area. PAN_ENTER_FUN tests it with >= and <=, so a ghost exactly on an edge already
// counts as outside.
constexpr double kBoxLeft = 10, kBoxRight = 790, kBoxTop = 130, kBoxBottom = 570;
constexpr double kGhostOutX = 1000, kGhostOutY = 0;

// Takes an int index. A negative value would turn into a huge one, so a number read from a clip is
// checked for n >= 1 before it gets here.
std::size_t at(int i) { return static_cast<std::size_t>(i); }
// The rule lists are 1-based with slot 0 unused, so a list of size 3 holds two targets. An empty
// list gives 0 instead of wrapping around, and the loops that start at j = 1 then do not run.
std::size_t targets(const IntList& l) { return l.empty() ? 0 : l.size() - 1; }
}  // namespace

// Prepares each item clip for dragging. The number stored in num is how PAN_DOWN_FUN and the drop
// handlers find the item's rule, and REMOVE_LIST takes the handler off again by the same name. The
// count is reset here, so the real counts have to be written afterwards by OBJECT_PROC_FUN or
// OBJ_ARRANGE_FUN.
void LevelEngine::OBJECT_DRAG_FUN() {
    for (int n = 1; n <= GME_TOTAL; ++n) {
        ClipPtr md = ITEM_CLIP(n);
        if (!md) continue;
        md->count = 0;
        md->num = n;
        md->buttonMode = true;
        // The handler holds only a weak reference to life_, so a press that arrives after life_
        // has expired does not touch this object.
        std::weak_ptr<int> alive = life_;
        md->on(MouseEv::Press, "PAN_DOWN_FUN", [this, alive](const MouseEvent& e) {
            if (alive.lock()) PAN_DOWN_FUN(e);
        });
    }
}

// Puts the ghost outside the drag area, where it waits for the next drag or pick-up. The drop
// tests measure the ghost's position, so this must come after them.
void LevelEngine::parkGhost() {
    if (!GME_CAL_CLIP) return;
    GME_CAL_CLIP->gotoAndStop(1);
    GME_CAL_CLIP->x = kGhostOutX;
    GME_CAL_CLIP->y = kGhostOutY;
}

// Ends an open drag without trying any target and gives the item back. The dragOpen_ check lets it
// be called at any time: PAN_UP_FUN clears the flag itself, so a later call cannot show an item
// again that a successful drop has hidden.
void LevelEngine::END_DRAG_FUN() {
    if (!dragOpen_) return;
    dragOpen_ = false;
    PAN_PRESSED = false;
    if (GME_DRAG_CLIP) GME_DRAG_CLIP->visible = true;
    parkGhost();
    stage_->offEnterFrame(this);
    stage_->offRelease(this);
    GAME_LEVEL->off(MouseEv::Release, "PAN_UP_FUN");
}

// A press does one of two things: it opens the item's window entry, or it starts a drag in which
// the ghost stands in for the item until PAN_UP_FUN or END_DRAG_FUN closes it.
void LevelEngine::PAN_DOWN_FUN(const MouseEvent& e) {
    // A drag whose release never came is ended before anything else.
    END_DRAG_FUN();
    ClipPtr md = e.currentTarget;
    if (!md) return;
    GME_DRAG_CLIP = md;
    const int n = md->num;

    // The window lookup: a window item opens its entry.
    GME_IN_WIN_PRESSED = false;
    GME_IN_WIN_NUM = 0;
    const bool empty = windowEmpty();
    const int shown = windowFrame();
    for (int k = 1; k < static_cast<int>(GME_IN_WIN_ARR.size()); ++k) {
        // An item opens its entry only while the window is empty or already shows that entry. If
        // the item belongs to entry 1 and the window shows entry 2, the press goes on to the drag
        // below, so the item can be dropped on what entry 2 shows.
        if (GME_IN_WIN_ARR[at(k)] == n && (empty || shown == k)) {
            GME_IN_WIN_PRESSED = true;
            GME_IN_WIN_NUM = k;
            break;
        }
    }
    if (GME_IN_WIN_PRESSED) {
        if (GME_IW_CLIP) GME_IW_CLIP->gotoAndStop(GME_IN_WIN_NUM);
        if (auto close = STAGE_CHILD("CloseBtn")) close->visible = true;
        return;
    }

    // The start of a drag.
    if (n < 1 || at(n) >= OBJECT_PROC_ARR.size() || std::holds_alternative<NoDrop>(OBJECT_PROC_ARR[at(n)])) return;
    if (!GME_CAL_CLIP) return;
    PAN_PRESSED = true;
    // Frame n of the ghost clip is the picture of item n, so frames and item numbers must stay in
    // step.
    GME_CAL_CLIP->gotoAndStop(n);
    GME_CAL_CLIP->visible = true;
    const pf::Point p = GAME_LEVEL->mouse();
    GME_CAL_CLIP->x = p.x;
    GME_CAL_CLIP->y = p.y;
    // A single item disappears from the strip while its ghost is out. An item with several pieces
    // stays visible, as the rest are still there: with a count of 3 it stays, with a count of 1
    // the last piece is being dragged and it is hidden.
    if (!isMultiple(n) || md->count == 1) md->visible = false;
    // From here on END_DRAG_FUN has something to undo. Every path that clears this flag also
    // removes the three listeners attached below.
    dragOpen_ = true;
    stage_->onEnterFrame(this, GUARD([this] { PAN_ENTER_FUN(); }));
    std::weak_ptr<int> alive = life_;
    GAME_LEVEL->on(MouseEv::Release, "PAN_UP_FUN", [this, alive](const MouseEvent& ev) {
        if (alive.lock()) PAN_UP_FUN(ev);
    });
    // A release that the level's clip does not hear (on a dialog of the root, off the stage,
    // under the input lock) still ends the drag, as a miss.
    stage_->onRelease(this, [this, alive](pf::Point) {
        if (alive.lock()) END_DRAG_FUN();
    });
}

// Moves the ghost toward the pointer and gives up the drag once the ghost, not the pointer,
// reaches the edge. With the ghost at x 700 and the pointer at 800, the first frame gives 780,
// still inside; the next gives 796, past 790, and the item returns to the strip.
void LevelEngine::PAN_ENTER_FUN() {
    if (!PAN_PRESSED || !GME_CAL_CLIP) return;
    const pf::Point p = GAME_LEVEL->mouse();
    GME_CAL_CLIP->x += (p.x - GME_CAL_CLIP->x) * kFollow;
    GME_CAL_CLIP->y += (p.y - GME_CAL_CLIP->y) * kFollow;
    const double x = GME_CAL_CLIP->x, y = GME_CAL_CLIP->y;
    if (x >= kBoxRight || x <= kBoxLeft || y >= kBoxBottom || y <= kBoxTop) {
        // Only the following stops here. The listeners stay and dragOpen_ remains true until the
        // release, while later frames return at the first check.
        PAN_PRESSED = false;
        parkGhost();
        if (GME_DRAG_CLIP) GME_DRAG_CLIP->visible = true;
    }
}

// The type held in the item's rule selects the handler, and that handler either takes the item or
// calls miss(). The handlers read GME_DRAG_CLIP and index the rule table without checking again,
// so they depend on the range check made here; with no dragged clip, n is 0 and they are skipped.
void LevelEngine::PAN_UP_FUN(const MouseEvent&) {
    PAN_PRESSED = false;
    const int n = GME_DRAG_CLIP ? GME_DRAG_CLIP->num : 0;
    if (n >= 1 && at(n) < OBJECT_PROC_ARR.size()) {
        const DropRule& rule = OBJECT_PROC_ARR[at(n)];
        if (std::holds_alternative<WindowDrop>(rule) || std::holds_alternative<WindowGroupDrop>(rule))
            IW_HIT_FUN();
        else if (std::holds_alternative<GatedRoomDrop>(rule))
            LONG_HIT_FUN();
        else if (std::holds_alternative<TwoPlaceDrop>(rule))
            MC_INN_HIT_FUN();
        else if (std::holds_alternative<ZoomOrRoomDrop>(rule))
            MC_LONG_HIT_FUN();
        else if (!std::holds_alternative<NoDrop>(rule))
            MC_HIT_FUN();
    }
    // Parking waits until the handlers are done because they hit-test the ghost where it was
    // released.
    parkGhost();
    dragOpen_ = false;
    stage_->offEnterFrame(this);
    stage_->offRelease(this);
    GAME_LEVEL->off(MouseEv::Release, "PAN_UP_FUN");
}

// ---------------------------------------------------------------- target tests

ClipPtr LevelEngine::scene(int zoom) const {
    // A zoom's scene is found by name: zoom 3 is the child "m3_1" of GME_CLIP. Without an open
    // GME_CLIP the result is null.
    if (!GME_CLIP) return nullptr;
    return GME_CLIP->findChild("m" + std::to_string(zoom) + "_1");
}

// The whole ghost clip is tested against the area, not just the pointer. A missing area or ghost
// counts as no hit.
bool LevelEngine::ghostOver(const ClipPtr& area) const {
    return area && GME_CAL_CLIP && GME_CAL_CLIP->hitTestObject(*area);
}

bool LevelEngine::zoomTest(int zoom, const std::string& label, int hit) const {
    return zoomTestOn(zoom, label, hit, "hitMc");
}

// A zoom target accepts the item only if that zoom is the current one and on frame 2, its scene
// stands at the expected label, the ghost lies over the area, the window is empty and the target's
// flag is still 0. That last condition means a target can be filled only once.
bool LevelEngine::zoomTestOn(int zoom, const std::string& label, int hit, const std::string& area) const {
    if (GME_TOPCOUNT != zoom || !GME_CLIP || GME_CLIP->currentFrame() != 2) return false;
    ClipPtr s = scene(zoom);
    if (!AT_LABEL(s, label)) return false;
    if (!ghostOver(s->findChild(area))) return false;
    if (!windowEmpty()) return false;
    return HIT_ID_ARR[at(hit)] == 0;
}

// The counterpart of zoomTest for a prop in the room itself, with no zoom open. Rooms are numbered
// one below their frame, so frame 3 looks in room 2. The target is written only on success, so
// callers must not use it after a false result.
bool LevelEngine::roomTest(int frame, int prop, const std::string& label, int hit, ClipPtr* target) const {
    if (GAME_LEVEL->currentFrame() != frame || GME_TOPCOUNT != 0) return false;
    ClipPtr room = ROOM_CLIP(frame - 1);
    ClipPtr m = room ? room->findChild("m" + std::to_string(prop)) : nullptr;
    if (!AT_LABEL(m, label)) return false;
    if (!ghostOver(m->findChild("hitMc"))) return false;
    if (!windowEmpty()) return false;
    if (HIT_ID_ARR[at(hit)] != 0) return false;
    if (target) *target = m;
    return true;
}

// The reverse of the other tests as far as the window goes: it must be open and on the given
// entry. Entry 2 needs frame 2 and looks in the child "in_2".
bool LevelEngine::windowTest(int entry, const std::string& label, int hit, ClipPtr* target) const {
    if (!GME_IW_CLIP || windowEmpty() || GME_IW_CLIP->currentFrame() != entry) return false;
    ClipPtr in = GME_IW_CLIP->findChild("in_" + std::to_string(entry));
    if (!AT_LABEL(in, label)) return false;
    if (!ghostOver(in->findChild("hitMc"))) return false;
    if (HIT_ID_ARR[at(hit)] != 0) return false;
    if (target) *target = in;
    return true;
}

void LevelEngine::playOn(const ClipPtr& clip) {
    if (!clip) return;
    // Steps to the next frame and wraps at the end: frame 3 of 5 gives 4, frame 5 of 5 gives 1.
    const int next = clip->currentFrame() % clip->totalFrames() + 1;
    clip->gotoAndPlay(next);
}

void LevelEngine::miss() {
    if (GME_DRAG_CLIP) GME_DRAG_CLIP->visible = true;
}

// The common taking: flag, lock, play on; one target: shown and removed; more: hidden.
void LevelEngine::take(const ClipPtr& target, int hit, int count) {
    // The count is the number of targets the rule has, not the number still free. An item with
    // several targets keeps its place in GME_ARRAY while hidden. The lock set here is still on
    // when this returns.
    HIT_ID_ARR[at(hit)] = 1;
    DisabledFunc();
    ClipPtr md = GME_DRAG_CLIP;
    playOn(target);
    if (!md) return;
    if (count == 1) {
        // The item was hidden when the drag began. Showing it is harmless to the strip because the
        // splice moves it back to its home position.
        md->visible = true;
        OBJECT_SPLICE_FUN(md->num);
    } else {
        md->visible = false;
    }
}

// ---------------------------------------------------------------- kind 1

void LevelEngine::MC_HIT_FUN() {
    ClipPtr md = GME_DRAG_CLIP;
    const int n = md->num;
    const DropRule& rule = OBJECT_PROC_ARR[at(n)];

    // In each branch the targets are tried in list order and the first match ends the search.
    // Whatever matches nothing falls through to miss() at the bottom.
    if (auto* zr = std::get_if<ZoomDrop>(&rule)) {
        for (std::size_t j = 1; j <= targets(zr->hit); ++j) {
            if (zoomTest(zr->zoom[j], zr->label[j], zr->hit[j])) {
                take(scene(zr->zoom[j]), zr->hit[j], static_cast<int>(targets(zr->hit)));
                return;
            }
        }
    } else if (auto* rr = std::get_if<RoomDrop>(&rule)) {
        for (std::size_t j = 1; j <= targets(rr->hit); ++j) {
            ClipPtr prop;
            if (roomTest(rr->frame[j], rr->prop[j], rr->label[j], rr->hit[j], &prop)) {
                take(prop, rr->hit[j], static_cast<int>(targets(rr->hit)));
                return;
            }
        }
    } else if (auto* pr = std::get_if<PieceDrop>(&rule)) {
        // Every slot takes one piece of the same item. Filling a slot changes only the count and
        // the slot's picture; the scene plays on when the last slot is filled.
        for (std::size_t j = 1; j <= targets(pr->slotHit); ++j) {
            if (!zoomTest(pr->zoom[j], pr->label[j], pr->slotHit[j])) continue;
            ClipPtr s = scene(pr->zoom[j]);
            // The flag must be set before PIECE_COUNT, which subtracts filled slots from pieces
            // taken: with three taken and this the first slot filled, the new count is 2.
            HIT_ID_ARR[at(pr->slotHit[j])] = 1;
            md->count = PIECE_COUNT(n);
            if (auto slot = s->findChild(pr->prefix[j] + std::to_string(j))) slot->visible = true;
            bool all = true;
            for (std::size_t i = 1; i <= targets(pr->slotHit); ++i) all = all && HIT_ID_ARR[at(pr->slotHit[i])] == 1;
            if (all) {
                HIT_ID_ARR[at(pr->finalHit)] = 1;
                DisabledFunc();
                playOn(s);
                md->visible = true;
            }
            // No pieces in hand, so the item leaves the strip even if slots are still open.
            // SM_CLIP_FUN puts it back when another piece is found.
            if (md->count == 0) {
                OBJECT_SPLICE_FUN(n);
            } else if (auto t = md->findChild("stxt")) {
                t->visible = true;
                t->setText(std::to_string(md->count));
            }
            return;
        }
    } else if (auto* sr = std::get_if<SubClipDrop>(&rule)) {
        // Pattern 1 works in every variant, pattern 2 only where the variant allows it. With any
        // other value the loop does not run and the drop is a miss.
        const bool known = sr->pattern6 == 1 || (sr->pattern6 == 2 && VARIANT.subClipTakes6Is2);
        for (std::size_t j = 1; known && j <= targets(sr->hit); ++j) {
            if (!zoomTest(sr->zoom[j], sr->label[j], sr->hit[j])) continue;
            ClipPtr sub = scene(sr->zoom[j])->findChild("s_" + std::to_string(n));
            // Two labels have to match, the scene's and that of the item's own sub-clip "s_n". It
            // is the sub-clip that plays on, not the scene.
            if (!AT_LABEL(sub, sr->subLabel[j])) continue;
            take(sub, sr->hit[j], static_cast<int>(targets(sr->hit)));
            return;
        }
    } else if (auto* hr = std::get_if<HitAreaDrop>(&rule)) {
        for (std::size_t j = 1; VARIANT.knowsHitArea && j <= targets(hr->hit); ++j) {
            // The area number is part of the name, so area 2 tests "hitMc2" and one scene can
            // offer several separate places.
            if (!zoomTestOn(hr->zoom[j], hr->label[j], hr->hit[j], "hitMc" + std::to_string(hr->area[j]))) continue;
            ClipPtr sub = scene(hr->zoom[j])->findChild("s_" + std::to_string(n));
            if (!AT_LABEL(sub, hr->subLabel[j])) continue;
            take(sub, hr->hit[j], static_cast<int>(targets(hr->hit)));
            return;
        }
    } else if (auto* gr = std::get_if<GroupDrop>(&rule)) {
        for (std::size_t j = 1; j <= targets(gr->hit); ++j) {
            if (!zoomTest(gr->zoom[j], gr->label[j], gr->hit[j])) continue;
            ClipPtr s = scene(gr->zoom[j]);
            // Several items complete a group together. Each one sets its own flag and reveals its
            // own member clip, and the scene waits for the rest.
            HIT_ID_ARR[at(gr->hit[j])] = 1;
            if (auto member = s->findChild("s_" + std::to_string(n))) member->visible = true;
            if (targets(gr->hit) == 1) {
                md->visible = true;
                OBJECT_SPLICE_FUN(n);
            } else {
                md->visible = false;
            }
            // Unlike the 1-based target lists, group is read from its first element. With a group
            // of flags 4 and 5, dropping the item for 4 finishes it only if 5 is already 1. Until
            // then neither the lock nor the final flag is set.
            const bool all = std::all_of(gr->group.begin(), gr->group.end(),
                                         [&](int f) { return HIT_ID_ARR[at(f)] == 1; });
            if (all) {
                HIT_ID_ARR[at(gr->finalHit[j])] = 1;
                DisabledFunc();
                playOn(s);
            }
            return;
        }
    }
    miss();
}

// ---------------------------------------------------------------- kind 2

void LevelEngine::IW_HIT_FUN() {
    ClipPtr md = GME_DRAG_CLIP;
    const int n = md->num;
    const DropRule& rule = OBJECT_PROC_ARR[at(n)];
    // Works like MC_HIT_FUN, but the targets lie inside the open window entry, so windowTest
    // replaces the zoom and room tests.
    if (auto* wr = std::get_if<WindowDrop>(&rule)) {
        for (std::size_t j = 1; j <= targets(wr->hit); ++j) {
            ClipPtr in;
            if (windowTest(wr->entry[j], wr->label[j], wr->hit[j], &in)) {
                take(in, wr->hit[j], static_cast<int>(targets(wr->hit)));
                return;
            }
        }
    } else if (auto* wg = std::get_if<WindowGroupDrop>(&rule)) {
        for (std::size_t j = 1; VARIANT.knowsWindowGroup && j <= targets(wg->hit); ++j) {
            ClipPtr in;
            if (!windowTest(wg->entry[j], wg->label[j], wg->hit[j], &in)) continue;
            HIT_ID_ARR[at(wg->hit[j])] = 1;
            if (auto member = in->findChild("s_" + std::to_string(n))) member->visible = true;
            if (targets(wg->hit) == 1) {
                md->visible = true;
                OBJECT_SPLICE_FUN(n);
            } else {
                md->visible = false;
            }
            // A finished window group has no final flag of its own; the member flags are the only
            // record that it is complete.
            const bool all = std::all_of(wg->group.begin(), wg->group.end(),
                                         [&](int f) { return HIT_ID_ARR[at(f)] == 1; });
            if (all) {
                DisabledFunc();
                playOn(in);
            }
            return;
        }
    }
    miss();
}

// ---------------------------------------------------------------- kind 3

void LevelEngine::LONG_HIT_FUN() {
    const DropRule& rule = OBJECT_PROC_ARR[at(GME_DRAG_CLIP->num)];
    auto* r = std::get_if<GatedRoomDrop>(&rule);
    // These targets lie in the room view, so an open zoom or window makes the drop a miss at once.
    if (!r || !VARIANT.knowsGatedRoom || !windowEmpty() || GME_CLIP) {
        miss();
        return;
    }
    for (std::size_t j = 1; j <= targets(r->hit); ++j) {
        // A target stays closed until the flag named in need is 1, meaning another target was
        // filled earlier. A closed one is skipped and the next is still tried.
        if (HIT_ID_ARR[at(r->need[j])] != 1) continue;
        ClipPtr prop;
        if (roomTest(r->frame[j], r->prop[j], r->label[j], r->hit[j], &prop)) {
            take(prop, r->hit[j], static_cast<int>(targets(r->hit)));
            return;
        }
    }
    miss();
}

// Taking that hides the item and leaves its removal to the level.
void LevelEngine::takeHidden(const ClipPtr& target, int hit) {
    HIT_ID_ARR[at(hit)] = 1;
    DisabledFunc();
    playOn(target);
    if (GME_DRAG_CLIP) GME_DRAG_CLIP->visible = false;
}

// The state of the window decides which of the two target lists applies, and only that list is
// tried. If the window is empty and p4 is not 1, the drop misses; the window list is not used
// instead.
void LevelEngine::MC_INN_HIT_FUN() {
    const DropRule& rule = OBJECT_PROC_ARR[at(GME_DRAG_CLIP->num)];
    auto* r = std::get_if<TwoPlaceDrop>(&rule);
    if (r && VARIANT.knowsTwoPlace) {
        if (windowEmpty() && r->p2 == 1 && r->p3 == 1 && r->p4 == 1) {
            for (std::size_t j = 1; j <= targets(r->zoomHit); ++j) {
                if (zoomTest(r->zoom[j], r->zoomLabel[j], r->zoomHit[j])) {
                    takeHidden(scene(r->zoom[j]), r->zoomHit[j]);
                    return;
                }
            }
        } else if (!windowEmpty() && r->p2 == 1 && r->p3 == 1) {
            for (std::size_t j = 1; j <= targets(r->winHit); ++j) {
                ClipPtr in;
                if (windowTest(r->entry[j], r->winLabel[j], r->winHit[j], &in)) {
                    takeHidden(in, r->winHit[j]);
                    return;
                }
            }
        }
    }
    miss();
}

// ---------------------------------------------------------------- kind 4

void LevelEngine::MC_LONG_HIT_FUN() {
    const DropRule& rule = OBJECT_PROC_ARR[at(GME_DRAG_CLIP->num)];
    auto* r = std::get_if<ZoomOrRoomDrop>(&rule);
    if (r && VARIANT.knowsZoomOrRoom && windowEmpty()) {
        // An open GME_CLIP selects the zoom targets, otherwise the room targets apply. Both need
        // an empty window, and p4 counts only for the zoom list.
        if (GME_CLIP && r->p2 == 1 && r->p3 == 1 && r->p4 == 1) {
            for (std::size_t j = 1; j <= targets(r->zoomHit); ++j) {
                if (zoomTest(r->zoom[j], r->zoomLabel[j], r->zoomHit[j])) {
                    takeHidden(scene(r->zoom[j]), r->zoomHit[j]);
                    return;
                }
            }
        } else if (!GME_CLIP && r->p2 == 1 && r->p3 == 1) {
            for (std::size_t j = 1; j <= targets(r->roomHit); ++j) {
                ClipPtr prop;
                if (roomTest(r->frame[j], r->prop[j], r->roomLabel[j], r->roomHit[j], &prop)) {
                    takeHidden(prop, r->roomHit[j]);
                    return;
                }
            }
        }
    }
    miss();
}
