// The inventory strip, pick-ups and the window (IN_WIN_PAN).
#include <algorithm>

#include "LevelEngine.h"

using pf::ClipPtr;
using pf::Easing;
using pf::MouseEvent;

namespace {
// The strip's x on its first page. With the step below, the pages lie at 180, -215, -610, -1005
// and -1400. The limit is checked before a move, so -1005 may still go on to -1400, and there the
// right arrow stops.
constexpr double kFirstPage = 180;
constexpr double kPageStep = 395;
constexpr double kLastPageLimit = -1300;
constexpr double kFlightX = 270, kFlightY = 514;
constexpr double kParkX = 1000, kParkY = 800;

bool holds(const std::vector<int>& list, int n) { return std::find(list.begin(), list.end(), n) != list.end(); }
}  // namespace

// ---------------------------------------------------------------- page scrolling

void LevelEngine::SCROLL_FUN() {
    auto pan = STAGE_CHILD("PAN_MC");
    if (!pan) return;
    ARM(pan->findChild("LEFTARR"), "LEFT_ARR_FUN", [this](const MouseEvent& e) { LEFT_ARR_FUN(e); });
    ARM(pan->findChild("RIGHTARR"), "RIGHT_ARR_FUN", [this](const MouseEvent& e) { RIGHT_ARR_FUN(e); });
}

// The new position is worked out from the current x, so input is locked until the tween ends. A
// second press halfway would otherwise start from a position between two pages.
void LevelEngine::RIGHT_ARR_FUN(const MouseEvent&) {
    if (!GME_PAN_CLIP || !(GME_PAN_CLIP->x > kLastPageLimit)) return;
    DisabledFunc();
    stage_->scheduler().tween(GME_PAN_CLIP, 0.3, GME_PAN_CLIP->x - kPageStep, std::nullopt, Easing::Default,
                              GUARD([this] { EnabledFunc(); }), this);
}

void LevelEngine::LEFT_ARR_FUN(const MouseEvent&) {
    if (!GME_PAN_CLIP || !(GME_PAN_CLIP->x < kFirstPage)) return;
    DisabledFunc();
    stage_->scheduler().tween(GME_PAN_CLIP, 0.3, GME_PAN_CLIP->x + kPageStep, std::nullopt, Easing::Default,
                              GUARD([this] { EnabledFunc(); }), this);
}

// ---------------------------------------------------------------- layout and counts

void LevelEngine::OBJECT_INIT_FUN() {
    // Records each item's home position, which OBJECT_SPLICE_FUN restores later. It has to run
    // before OBJ_ARRANGE_FUN moves the items, or a place in the strip would be saved as home.
    for (int n = 1; n <= GME_TOTAL; ++n) {
        if (auto md = ITEM_CLIP(n)) {
            md->dx = md->x;
            md->dy = md->y;
        }
    }
}

// Slot 0 of a row is unused, so a row of size 2 describes a single item and a row of size 3 an
// item with two pieces.
bool LevelEngine::isMultiple(int n) const {
    return n >= 1 && static_cast<std::size_t>(n) < OBJECTTAKE_ARR.size() &&
           OBJECTTAKE_ARR[static_cast<std::size_t>(n)].size() > 2;
}

// The pieces in hand: those taken minus those already placed in slots of a PieceDrop rule. For the
// row {0, 1, 1, 0} with one slot filled, that is 2 - 1 = 1. It is worked out from the flags each
// time, so both flag arrays must be up to date before the call.
int LevelEngine::PIECE_COUNT(int n) const {
    if (n < 1 || static_cast<std::size_t>(n) >= OBJECTTAKE_ARR.size()) return 0;
    const auto& row = OBJECTTAKE_ARR[static_cast<std::size_t>(n)];
    int taken = static_cast<int>(std::count(row.begin() + 1, row.end(), 1));
    int filled = 0;
    if (static_cast<std::size_t>(n) < OBJECT_PROC_ARR.size()) {
        if (auto* piece = std::get_if<PieceDrop>(&OBJECT_PROC_ARR[static_cast<std::size_t>(n)])) {
            for (std::size_t j = 1; j < piece->slotHit.size(); ++j)
                if (HIT_ID_ARR[static_cast<std::size_t>(piece->slotHit[j])] == 1) ++filled;
        }
    }
    return std::max(0, taken - filled);
}

namespace {
void showCount(const ClipPtr& md) {
    if (!md) return;
    if (auto t = md->findChild("stxt")) {
        t->visible = true;
        t->setText(std::to_string(md->count));
    }
}
}  // namespace

// Position k in GME_ARRAY belongs to the marker "nnk" in the strip. New items are inserted at the
// front, so the newest sits at nn0 and the others move along. The strip needs a marker for every
// position in use.
void LevelEngine::OBJ_ARRANGE_FUN() {
    if (!GME_PAN_CLIP) return;
    for (std::size_t k = 0; k < GME_ARRAY.size(); ++k) {
        const int n = GME_ARRAY[k];
        ClipPtr md = ITEM_CLIP(n);
        if (!md) continue;
        ClipPtr marker = GME_PAN_CLIP->child("nn" + std::to_string(k));
        md->x = marker->x;
        md->y = marker->y;
        if (isMultiple(n)) {
            md->count = PIECE_COUNT(n);
            showCount(md);
        }
    }
}

// Fills the strip from the taken flags. Each insert goes to the front, so taken items 2 and 5 end
// up as {5, 2}. There is no check for duplicates, so GME_ARRAY should be empty beforehand.
void LevelEngine::OBJECT_PROC_FUN() {
    for (int n = 1; n < static_cast<int>(OBJECTTAKE_ARR.size()); ++n) {
        const auto& row = OBJECTTAKE_ARR[static_cast<std::size_t>(n)];
        if (!isMultiple(n)) {
            if (row[1] == 1) GME_ARRAY.insert(GME_ARRAY.begin(), n);
            continue;
        }
        ClipPtr md = ITEM_CLIP(n);
        const int count = PIECE_COUNT(n);
        if (md) md->count = count;
        // An item whose taken pieces have all been placed has a count of 0 and stays out of the
        // strip.
        if (count >= 1) {
            GME_ARRAY.insert(GME_ARRAY.begin(), n);
            showCount(md);
        }
    }
    OBJ_ARRANGE_FUN();
}

// Removes an item and closes the gap it leaves. For an item not in the strip nothing happens, so
// repeated calls do no harm.
void LevelEngine::OBJECT_SPLICE_FUN(int n) {
    auto it = std::find(GME_ARRAY.begin(), GME_ARRAY.end(), n);
    if (it == GME_ARRAY.end()) return;
    if (ClipPtr md = ITEM_CLIP(n)) {
        md->x = md->dx;
        md->y = md->dy;
    }
    GME_ARRAY.erase(it);
    OBJ_ARRANGE_FUN();
}

// ---------------------------------------------------------------- arming pick-ups

void LevelEngine::SINGLE_OBJECT_PROC_FUN(const ClipPtr& clip, const std::vector<int>& items) {
    if (!clip) return;
    for (int n : items) {
        // A single item's clip ends in _0 while its flag is in slot 1: "obj7_0" goes with
        // OBJECTTAKE_ARR[7][1]. An item already taken is hidden and not armed.
        ClipPtr o = clip->child("obj" + std::to_string(n) + "_0");
        if (OBJECTTAKE_ARR.at(static_cast<std::size_t>(n)).at(1) == 1) {
            o->visible = false;
            continue;
        }
        o->num = n;
        ARM(o, "S_CLIP_FUN", [this](const MouseEvent& e) { S_CLIP_FUN(e); });
    }
}

// Here pieces[i] lists the piece numbers of items[i], and the shorter list sets the end. The
// number in the clip's name is also the slot in the row: "obj4_2" goes with OBJECTTAKE_ARR[4][2],
// and SM_CLIP_FUN reads it back from the name.
void LevelEngine::MULTIPLE_OBJECT_PROC_FUN(const ClipPtr& clip, const std::vector<int>& items,
                                           const std::vector<std::vector<int>>& pieces) {
    if (!clip) return;
    for (std::size_t i = 0; i < items.size() && i < pieces.size(); ++i) {
        const int n = items[i];
        for (int k : pieces[i]) {
            ClipPtr o = clip->child("obj" + std::to_string(n) + "_" + std::to_string(k));
            if (OBJECTTAKE_ARR.at(static_cast<std::size_t>(n)).at(static_cast<std::size_t>(k)) == 1) {
                o->visible = false;
                continue;
            }
            o->num = n;
            ARM(o, "SM_CLIP_FUN", [this](const MouseEvent& e) { SM_CLIP_FUN(e); });
        }
    }
}

// ---------------------------------------------------------------- pick-ups

void LevelEngine::S_CLIP_FUN(const MouseEvent& e) {
    ClipPtr o = e.currentTarget;
    if (!o) return;
    const int n = o->num;
    o->visible = false;
    DISARM(o, "S_CLIP_FUN");
    // Must be set before IN_WIN_OBJ_FUN, which counts taken flags to see whether the open entry
    // has been emptied.
    OBJECTTAKE_ARR[static_cast<std::size_t>(n)][1] = 1;
    IN_WIN_OBJ_FUN();
    if (!holds(GME_ARRAY, n)) GME_ARRAY.insert(GME_ARRAY.begin(), n);
    DisabledFunc();
    ClipPtr ghost = GME_CAL_CLIP;
    // With no ghost there is no flight and so no landing callback; the unlocking and arranging
    // that zoomfun1 would do happens here.
    if (!ghost) {
        EnabledFunc();
        OBJ_ARRANGE_FUN();
        return;
    }
    flyIntoStrip(ghost, n, [this, ghost] { zoomfun1(ghost); });
}

void LevelEngine::flyIntoStrip(const ClipPtr& ghost, int n, std::function<void()> landed) {
    // the item's picture leaves from under the finger; the strip slides back to its first page
    ghost->gotoAndStop(n);
    ghost->visible = true;
    const pf::Point p = GAME_LEVEL->mouse();
    ghost->x = p.x;
    ghost->y = p.y;
    auto& sched = stage_->scheduler();
    // The strip returns to its first page because the new item goes to the front. This takes 0.2
    // against 0.5 for the flight, so the page is in place before the picture lands.
    if (GME_PAN_CLIP) sched.tween(GME_PAN_CLIP, 0.2, kFirstPage, std::nullopt, Easing::Default, nullptr, this);
    // The caller has locked the input, and the landed callback is what unlocks it again.
    sched.tween(ghost, 0.5, kFlightX, kFlightY, Easing::SineIn, GUARD(std::move(landed)), this);
}

// The item has been in GME_ARRAY since the press, but it is arranged only now, so it takes its
// place in the strip as the flying picture vanishes.
void LevelEngine::zoomfun1(const ClipPtr& ghost) {
    ghost->x = kParkX;
    ghost->y = kParkY;
    EnabledFunc();
    OBJ_ARRANGE_FUN();
}

void LevelEngine::SM_CLIP_FUN(const MouseEvent& e) {
    ClipPtr o = e.currentTarget;
    if (!o) return;
    const int n = o->num;
    const std::string& name = o->name();
    const auto us = name.rfind('_');
    // The piece number follows the last underscore: "obj4_2" gives 2, and a name without one gives
    // 1.
    const int k = us == std::string::npos ? 1 : std::stoi(name.substr(us + 1));
    o->visible = false;
    DISARM(o, "SM_CLIP_FUN");
    ClipPtr md = ITEM_CLIP(n);
    // The flag comes before PIECE_COUNT and IN_WIN_OBJ_FUN, since both read it.
    OBJECTTAKE_ARR[static_cast<std::size_t>(n)][static_cast<std::size_t>(k)] = 1;
    if (!holds(GME_ARRAY, n)) {
        // the first piece held: it flies into the strip
        if (md) {
            md->count = PIECE_COUNT(n);
            // Dropping the last piece in hand can leave the item hidden, so it has to be shown
            // again when it returns.
            md->visible = true;
        }
        IN_WIN_OBJ_FUN();
        GME_ARRAY.insert(GME_ARRAY.begin(), n);
        DisabledFunc();
        ClipPtr ghost = GME_CAL_CLIP;
        if (ghost) flyIntoStrip(ghost, n, [this, ghost, n] { zoomfun2(ghost, n); });
        showCount(md);
        if (!ghost) {
            EnabledFunc();
            OBJ_ARRANGE_FUN();
        }
    } else {
        // another piece of a held item joins it at once
        if (md) {
            // The item already has its place, so only the count changes. There is no flight and no
            // lock.
            md->count = PIECE_COUNT(n);
            md->visible = true;
        }
        IN_WIN_OBJ_FUN();
        showCount(md);
    }
}

void LevelEngine::zoomfun2(const ClipPtr& ghost, int n) {
    ghost->x = kParkX;
    ghost->y = kParkY;
    EnabledFunc();
    showCount(ITEM_CLIP(n));
    OBJ_ARRANGE_FUN();
}

// ---------------------------------------------------------------- window (IN_WIN_PAN)

bool LevelEngine::windowEmpty() const {
    // The stored window clip is used only while it is on the stage; otherwise the clip is looked
    // up by name. No window, or one without an "empty" label, counts as empty, which leaves zoom
    // and room drops possible.
    ClipPtr win = GME_IW_CLIP && GME_IW_CLIP->onStage() ? GME_IW_CLIP : STAGE_CHILD("IN_WIN_PAN");
    if (!win) return true;
    auto f = win->frameOfLabel("empty");
    return !f || win->currentFrame() == *f;
}

// Returns 0 when there is no window. Entries are numbered from 1, so 0 matches none of them.
int LevelEngine::windowFrame() const {
    ClipPtr win = GME_IW_CLIP && GME_IW_CLIP->onStage() ? GME_IW_CLIP : STAGE_CHILD("IN_WIN_PAN");
    return win ? win->currentFrame() : 0;
}

void LevelEngine::IN_WIN_PAN_FUN() {
    Z_IN_WIN_CLIP = STAGE_CHILD("IN_WIN_PAN");
    if (!Z_IN_WIN_CLIP) return;
    // Each binding captures its own copy of k, so label "a2" keeps calling IN_WIN_FUN(2) after the
    // loop has moved on.
    for (int k = 1; k < static_cast<int>(GME_IN_WIN_ARR.size()); ++k)
        BIND_LABEL(Z_IN_WIN_CLIP, "a" + std::to_string(k), [this, k] { IN_WIN_FUN(k); });
}

void LevelEngine::IN_WIN_FUN(int k) {
    if (Z_IN_WIN_CLIP) Z_IN_WIN_CLIP->gotoAndStop("a" + std::to_string(k));
}

// Clears the window state that PAN_DOWN_FUN set when the entry was opened.
void LevelEngine::CLOSE_BTN_FUN(const MouseEvent&) {
    GME_IN_WIN_PRESSED = false;
    GME_IN_WIN_NUM = 0;
    if (auto close = STAGE_CHILD("CloseBtn")) close->visible = false;
    if (GME_IW_CLIP) GME_IW_CLIP->gotoAndStop("empty");
}

// Once everything listed for the shown entry has been taken, the item that opens that entry is
// removed from the strip. Both pick-up handlers call this after setting their flag.
void LevelEngine::IN_WIN_OBJ_FUN() {
    if (windowEmpty()) return;
    const int k = windowFrame();
    if (k < 1 || static_cast<std::size_t>(k) >= GME_IN_WIN_OBJ_ARR.size()) return;
    const InWinObj& entry = GME_IN_WIN_OBJ_ARR[static_cast<std::size_t>(k)];
    std::size_t count = 0;
    for (std::size_t i = 0; i < entry.kinds.size() && i < entry.refs.size(); ++i) {
        const std::string& ref = entry.refs[i];
        // Kind 0 refers to a single item by its number, with its taken flag in slot 1.
        if (entry.kinds[i] == 0) {
            const int n = std::stoi(ref);
            if (n >= 1 && static_cast<std::size_t>(n) < OBJECTTAKE_ARR.size() &&
                OBJECTTAKE_ARR[static_cast<std::size_t>(n)][1] == 1)
                ++count;
        } else if (entry.kinds[i] == 2) {
            // Kind 2 names one piece as item and piece number: "4_2" is piece 2 of item 4.
            const auto us = ref.find('_');
            if (us == std::string::npos) continue;
            const int n = std::stoi(ref.substr(0, us));
            const int piece = std::stoi(ref.substr(us + 1));
            if (n >= 1 && static_cast<std::size_t>(n) < OBJECTTAKE_ARR.size() && piece >= 1 &&
                static_cast<std::size_t>(piece) < OBJECTTAKE_ARR[static_cast<std::size_t>(n)].size() &&
                OBJECTTAKE_ARR[static_cast<std::size_t>(n)][static_cast<std::size_t>(piece)] == 1)
                ++count;
        }
    }
    // The count is compared with all kinds of the entry, so a reference that was skipped or is of
    // another kind keeps the item in the strip. An entry with nothing listed has a count of 0 and
    // removes nothing.
    if (count != 0 && count == entry.kinds.size()) OBJECT_SPLICE_FUN(GME_IN_WIN_ARR[static_cast<std::size_t>(k)]);
}
