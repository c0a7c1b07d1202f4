// Room views, the arrows, zoom hotspots and the Down button.
#include <algorithm>

#include "LevelEngine.h"

using pf::ClipPtr;
using pf::MouseEvent;

// Draws room n, with the order mattering: the arrows depend on GME_FRAME, and the hotspots depend
// on GME_TOPCOUNT. A count above 0 means zoom m<count> is still open, so its clip is fetched again
// from this room and reopened; with 0 the hotspots from rv.first to rv.last are armed instead.
void LevelEngine::ROOM_VIEW_FUN(int n) {
    const std::string label = "a" + std::to_string(n);
    // 1. - 3.
    GAME_LEVEL->gotoAndStop(label);
    // Read back after the jump, since BTN_VISIBLE_FUN picks its row of arrows by this frame.
    GME_FRAME = GAME_LEVEL->currentFrame();
    BTN_VISIBLE_FUN();
    // 4.
    ROOM_UNLOCK_FUN(n);
    // 5.
    ClipPtr room = GAME_LEVEL->child("Clip" + std::to_string(n));
    // A room number past the end of START.ROOMS keeps this default view rather than reading out of
    // range.
    RoomView rv;
    if (static_cast<std::size_t>(n) < START.ROOMS.size()) rv = START.ROOMS[static_cast<std::size_t>(n)];
    if (GME_TOPCOUNT > 0) {
        GME_CLIP = room->child("m" + std::to_string(GME_TOPCOUNT));
        ZOOM_RE_SET_FUN(room);
    } else {
        ZOOM_CALL_FUN(room, rv.first, rv.last);
    }
    // 6. - 7.
    auto armItems = [&] {
        if (!rv.items.empty()) SINGLE_OBJECT_PROC_FUN(room, rv.items);
        if (!rv.pieceItems.empty()) MULTIPLE_OBJECT_PROC_FUN(room, rv.pieceItems, rv.pieces);
    };
    // Only one of the two armItems calls runs; itemsAfterShots decides on which side of the room's
    // shots it falls.
    if (!rv.itemsAfterShots) armItems();
    ZOOM_SHOTS_FUN(n);
    if (rv.itemsAfterShots) armItems();
    // 8. - 9.
    HINT_HOME_FUN();
    ROOM_EXTRA_FUN(n);
}

void LevelEngine::ZOOM_SHOTS_FUN(int n) {
    switch (n) {
    case 1: ZOOM_SHOTS_FUN_1(); break;
    case 2: ZOOM_SHOTS_FUN_2(); break;
    case 3: ZOOM_SHOTS_FUN_3(); break;
    case 4: ZOOM_SHOTS_FUN_4(); break;
    default: break;
    }
}

void LevelEngine::BTN_PROCESS_FUN() {
    for (int k = 1; k <= 4; ++k) {
        const ClipPtr& arrow = GME_VIS_BTNARR[static_cast<std::size_t>(k)];
        if (!arrow) continue;
        // BTN_PROC_ARR tells the arrows apart by this number alone.
        arrow->num = k;
        ARM(arrow, "BTN_PROC_ARR", [this](const MouseEvent& e) { BTN_PROC_ARR(e); });
    }
}

void LevelEngine::BTN_PROC_ARR(const MouseEvent& e) {
    const int num = e.currentTarget ? e.currentTarget->num : 0;
    if (num == 4) {
        DOWN_SET_FUN();
        return;
    }
    // Arrow 4 has been dealt with above, so what remains are the moves to another room, read from
    // the row of the current frame: on frame 3, arrow 2 leads to GME_LBLARR[3][2].
    if (num < 1 || num > 3) return;
    if (num == 3 && !VARIANT.upArrowMoves) return;
    if (GME_FRAME < 2 || GME_FRAME > 5) return;
    const auto& row = GME_LBLARR[static_cast<std::size_t>(GME_FRAME)];
    const std::string label = static_cast<std::size_t>(num) < row.size() ? row[static_cast<std::size_t>(num)] : "";
    if (label.empty() || label == "0") return;  // the arrow leads nowhere
    // Cleared before the jump, because a count left above 0 would make ROOM_VIEW_FUN reopen a zoom
    // in the new room instead of arming its hotspots.
    GME_TOPCOUNT = 0;
    GAME_LEVEL->gotoAndStop(label);
}

// While a zoom is open only arrow 4 shows; otherwise arrow 4 is hidden and arrows 1 to 3 follow
// the 1s in the frame's row.
void LevelEngine::BTN_VISIBLE_FUN() {
    // Frames outside 2 to 5 borrow the nearest row: frame 1 reads row 2, frame 7 reads row 5.
    const auto& row = GME_BTNARR[static_cast<std::size_t>(std::clamp(GME_FRAME, 2, 5))];
    for (int k = 1; k <= 4; ++k) {
        const ClipPtr& arrow = GME_VIS_BTNARR[static_cast<std::size_t>(k)];
        if (!arrow) continue;
        if (GME_TOPCOUNT > 0)
            arrow->visible = k == 4;
        else
            arrow->visible = k < 4 && static_cast<std::size_t>(k) < row.size() && row[static_cast<std::size_t>(k)] == 1;
    }
    // The close button goes only while the window is closed: an open window keeps its way out.
    if (auto close = STAGE_CHILD("CloseBtn")) {
        if (windowEmpty()) close->visible = false;
        ARM(close, "CLOSE_BTN_FUN", [this](const MouseEvent& e) { CLOSE_BTN_FUN(e); });
    }
}

void LevelEngine::ZOOM_CALL_FUN(const ClipPtr& clip, int first, int last) {
    if (GME_TOPCOUNT > 0 || !clip) return;
    for (int n = first; n <= last; ++n) {
        ClipPtr m = clip->child("m" + std::to_string(n));
        m->stop();
        m->num = n;
        // The place among the room's children is noted before any press raises the clip;
        // ZOOM_PRESS_FUN hands it to GME_ID so that DOWN_SET_FUN can put the clip back.
        m->ind = clip->childIndex(*m);
        // Runs before the test below, so a zoom whose last condition has just been met is disarmed
        // in this same pass.
        ZOOM_CHECK_FUN(n);
        if (COMPLETE_ARR[static_cast<std::size_t>(n)] == 0)
            ARM(m, "ZOOM_PRESS_FUN", [this](const MouseEvent& e) { ZOOM_PRESS_FUN(e); });
        else
            DISARM(m, "ZOOM_PRESS_FUN");
    }
}

// Done when every condition after slot 0 is 1. A row of slot 0, 1, 1 counts two ones against size
// 3 - 1 and passes; slot 0, 1, 0 fails. A row with slot 0 alone has no ones and is never done.
bool LevelEngine::ZOOM_DONE(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) >= START.ZOOM_COND_ARR.size()) return false;
    const auto table = buildConditions();
    const auto& row = table[static_cast<std::size_t>(n)];
    const auto ones = std::count(row.begin() + 1, row.end(), 1);
    return ones > 0 && static_cast<std::size_t>(ones) == row.size() - 1;
}

void LevelEngine::ZOOM_CHECK_FUN(int n) {
    if (n < 1 || static_cast<std::size_t>(n) >= COMPLETE_ARR.size()) return;
    if (VARIANT.zoomCheckStoresTable) ZOOM_COMPLETE_ARR = buildConditions();
    // Completion only goes from 0 to 1 here; a condition that later fails does not take it back.
    if (ZOOM_DONE(n)) COMPLETE_ARR[static_cast<std::size_t>(n)] = 1;
}

void LevelEngine::ZOOM_PRESS_FUN(const MouseEvent& e) {
    ClipPtr m = e.currentTarget;
    if (!m) return;
    GME_CLIP = m;
    // An open zoom must not answer as a hotspot again; ZOOM_CALL_FUN arms it anew if it is still
    // incomplete.
    DISARM(m, "ZOOM_PRESS_FUN");
    m->gotoAndStop(2);
    GME_TOPCOUNT = m->num;
    GME_ID = m->ind;
    if (auto parent = m->parentPtr()) parent->raiseToTop(*m);
    BTN_VISIBLE_FUN();
}

// Brings back the zoom in GME_CLIP after its room was redrawn. GME_ID is left alone, so Down still
// returns the clip to the place noted when it was pressed.
void LevelEngine::ZOOM_RE_SET_FUN(const ClipPtr&) {
    if (!GME_CLIP) return;
    DISARM(GME_CLIP, "ZOOM_PRESS_FUN");
    GME_CLIP->gotoAndStop(2);
    if (auto parent = GME_CLIP->parentPtr()) parent->raiseToTop(*GME_CLIP);
    BTN_VISIBLE_FUN();
}

// Down works in two steps. With a close-up registered in DOWN_CLIP, it only sends that clip back
// to "a1" and leaves the zoom open; the next Down closes the zoom itself.
void LevelEngine::DOWN_SET_FUN() {
    if (DOWN_CLIP) {
        ClipPtr inner = DOWN_CLIP;
        inner->gotoAndStop("a1");
        DOWN_CLIP = nullptr;
        DOWN_PRESS = false;
        return;
    }
    if (!GME_CLIP) return;
    ClipPtr m = GME_CLIP;
    // The children may have become fewer since the press, so the old place is clamped: GME_ID 7
    // among 5 children becomes 4. A clip no longer in its parent is not moved.
    if (auto parent = m->parentPtr(); parent && parent->childIndex(*m) >= 0)
        parent->setChildIndex(*m, std::clamp(GME_ID, 0, parent->numChildren() - 1));
    m->gotoAndStop(1);
    // The zoom state is cleared before the arrows are redrawn, as a count above 0 would leave only
    // the Down arrow showing.
    GME_TOPCOUNT = 0;
    GME_ID = 0;
    GME_CLIP = nullptr;
    BTN_VISIBLE_FUN();
    CLIP_PROCESS_FUN();
}
