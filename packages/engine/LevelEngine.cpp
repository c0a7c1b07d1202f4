// The level object: creation, the play page, the start and reset of a run, the save store,
// and the helpers that every other part of the engine uses.
#include "LevelEngine.h"
#include "Log.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

using pf::ClipPtr;
using pf::MouseEv;
using pf::MouseEvent;
using pf::Value;

// ============================================================================ variants

// ============================================================================ creation

LevelEngine::LevelEngine(LevelHost& root, ClipPtr stageClip, LevelData data)
    : ROOT(root),
      START(std::move(data)),
      VARIANT(START.variant),
      GAME_LEVEL(std::move(stageClip)),
      life_(std::make_shared<int>(0)),
      stage_(&root.stage()),
      network_(root.services().network),
      app_(root.services().app),
      sound_(root.services().sound) {
    // The stage clip is required: STAGE_CHILD, ROOM_CLIP and stageLabel use GAME_LEVEL without a
    // null check, so a null clip has to stop here.
    if (!GAME_LEVEL) throw std::invalid_argument(where() + ": no stage clip");
    validateData();
    // 1. the starting state; the condition snapshot is built from the starting flags
    applyStart(true);
    // Must follow validateData and applyStart: buildConditions indexes the live OBJECTTAKE_ARR and
    // HIT_ID_ARR without bounds checks of its own.
    ZOOM_COMPLETE_ARR = buildConditions();
    if (!root.services().stores) throw std::invalid_argument(where() + ": no store service");
    // The store has to be open before the last step, because setting up the play page already asks
    // whether it is empty and tries to load it.
    GAME_SO = root.services().stores->open(VARIANT.storeName);
    // deactivation ends a drag whose release will not come
    if (app_) app_->deactivated.connect(this, GUARD([this] { END_DRAG_FUN(); }));
    // 3. the four arrows, the same buttons on every frame
    GME_VIS_BTNARR = {nullptr, STAGE_CHILD("RightBtn"), STAGE_CHILD("LeftBtn"), STAGE_CHILD("UpBtn"),
                      STAGE_CHILD("DownBtn")};
    // 4. the load button's look
    if (auto load = STAGE_CHILD("LOADBTN")) load->gotoAndStop(storeEmpty() ? 1 : 2);
    // 5. the labels; the stage stands on "PLAYPAGE", so the play page is set up now
    CLIP_PROCESS_FUN();
}

LevelEngine::~LevelEngine() {
    // An empty life_ means detach has already run; the stage and the services are then not touched
    // a second time.
    if (life_) detach();
}

// Cuts the level off from everything that could call back into it. Dropping life_ comes first, so
// a callback wrapped by GUARD or ARM does nothing from here on even if its source still fires.
// Then the timers and tweens owned by this object are cancelled and the signals disconnected. The
// network and app services may be null; the stage may not.
void LevelEngine::detach() {
    life_.reset();
    stage_->cancelOwner(this);
    if (network_) network_->changed.disconnect(this);
    if (app_) app_->deactivated.disconnect(this);
    gid = 0;
    tInt = 0;
    popUpTimer_ = 0;
    networkBound_ = false;
}

std::string LevelEngine::where() const { return "level " + std::to_string(VARIANT.level); }

// ============================================================================ helpers

std::function<void()> LevelEngine::GUARD(std::function<void()> fn) {
    // The callback holds only a weak reference, so it never keeps life_ alive itself; once detach
    // resets life_, lock() yields null and fn is not run. fn must hold a function, since calling
    // an empty std::function throws.
    std::weak_ptr<int> alive = life_;
    return [alive, fn = std::move(fn)] {
        if (alive.lock()) fn();
    };
}

// Makes a clip tappable under a key, which DISARM needs again to remove the listener. A null clip
// is ignored, so the result of a child lookup can be passed straight in. The liveness test is
// written out here because GUARD only wraps functions without an argument.
void LevelEngine::ARM(const ClipPtr& clip, const std::string& key, std::function<void(const MouseEvent&)> fn) {
    if (!clip) return;
    std::weak_ptr<int> alive = life_;
    clip->buttonMode = true;
    clip->on(MouseEv::Tap, key, [alive, fn = std::move(fn)](const MouseEvent& e) {
        if (alive.lock()) fn(e);
    });
}

// For handlers that do not need the event: wraps fn in one that drops it and hands over to the
// overload above, so the null and liveness checks stay in one place.
void LevelEngine::ARM(const ClipPtr& clip, const std::string& key, std::function<void()> fn) {
    ARM(clip, key, std::function<void(const MouseEvent&)>([fn = std::move(fn)](const MouseEvent&) { fn(); }));
}

// The key must be the one given to ARM. buttonMode goes off whatever other keys are bound on the
// clip.
void LevelEngine::DISARM(const ClipPtr& clip, const std::string& key) {
    if (!clip) return;
    clip->off(MouseEv::Tap, key);
    clip->buttonMode = false;
}

void LevelEngine::BIND_LABEL(const ClipPtr& clip, const std::string& label, std::function<void()> fn) {
    if (!clip) return;
    clip->bindLabel(label, GUARD(std::move(fn)));
}

void LevelEngine::BIND_LABELS(const ClipPtr& clip, const std::vector<std::function<void()>>& handlers) {
    if (!clip) return;
    // handlers[0] belongs to a1, so three handlers bind a3, a2, a1 in that order. Going backwards
    // means that when the clip stands on a1 and its handler runs during the binding, the later
    // labels already have theirs. Empty slots are skipped, because GUARD would turn them into a
    // callable that throws when run. The test k-- > 0 lets the unsigned index reach 0 without
    // wrapping inside the body.
    for (std::size_t k = handlers.size(); k-- > 0;)
        if (handlers[k]) BIND_LABEL(clip, "a" + std::to_string(k + 1), handlers[k]);
}

// Gives null while Z_IN_WIN_CLIP is unset; BIND_LABELS accepts that and does nothing.
ClipPtr LevelEngine::IN_CLIP(int k) const {
    return Z_IN_WIN_CLIP ? Z_IN_WIN_CLIP->findChild("in_" + std::to_string(k)) : nullptr;
}

void LevelEngine::OPEN_ENTRY(int k, const std::vector<std::function<void()>>& handlers) {
    // The window moves to the entry's frame before IN_CLIP looks for the entry, since in_<k> is
    // expected on label a<k>. With k = 2 the window goes to a2 and the handlers are bound on in_2.
    if (Z_IN_WIN_CLIP) Z_IN_WIN_CLIP->gotoAndStop("a" + std::to_string(k));
    BIND_LABELS(IN_CLIP(k), handlers);
}

// Delays fn by ms milliseconds. The timer is owned by this object, so detach cancels it through
// cancelOwner, and GUARD covers a call that still arrives.
pf::TimerId LevelEngine::AFTER(double ms, std::function<void()> fn) {
    return stage_->scheduler().setTimeout(ms, GUARD(std::move(fn)), this);
}

bool LevelEngine::PENDING(pf::TimerId id) const { return stage_->scheduler().pending(id); }

// Takes seconds, where AFTER takes milliseconds. Ownership and the guard on done work as in AFTER.
void LevelEngine::TWEEN(const ClipPtr& clip, double seconds, double x, double y, std::function<void()> done) {
    stage_->scheduler().tween(clip, seconds, x, y, pf::Easing::Default, GUARD(std::move(done)), this);
}

bool LevelEngine::AT_LABEL(const ClipPtr& clip, const std::string& label) {
    // An empty label never matches; without that test it would equal the current label of a frame
    // that has none.
    return clip && !label.empty() && clip->currentLabel() == label;
}

ClipPtr LevelEngine::STAGE_CHILD(const std::string& name) const { return GAME_LEVEL->findChild(name); }

ClipPtr LevelEngine::ROOM_CLIP(int n) const { return GAME_LEVEL->findChild("Clip" + std::to_string(n)); }

// Finds item n's clip in the strip, for example md3 for n = 3. The strip cached by INIT_FUN is
// used while it is on the stage; otherwise PAN_MC/CONT_MC is looked up afresh, without changing
// the cache. The result is null if the strip is missing.
ClipPtr LevelEngine::ITEM_CLIP(int n) const {
    ClipPtr strip = GME_PAN_CLIP;
    if (!strip || !strip->onStage()) {
        auto pan = STAGE_CHILD("PAN_MC");
        strip = pan ? pan->findChild("CONT_MC") : nullptr;
    }
    return strip ? strip->findChild("md" + std::to_string(n)) : nullptr;
}

std::string LevelEngine::stageLabel() const { return GAME_LEVEL->currentLabel(); }

void LevelEngine::DisabledFunc() { ROOT.Main_DisabledFunc(); }
void LevelEngine::EnabledFunc() { ROOT.Main_EnabledFunc(); }

// Restores the drawing order of the stage clip. The rooms go to the bottom, then each name in the
// list is raised to the top in turn, so a later name covers an earlier one. Children that are not
// on the current frame are skipped.
void LevelEngine::STACK_FUN() {
    for (int n = 1; n <= 4; ++n)
        if (auto room = ROOM_CLIP(n)) GAME_LEVEL->setChildIndex(*room, 0);
    // Listed from bottom to top: popUp ends above HomeMc, HomeMc above the buttons, and "called"
    // above them all. Moving a name changes what it covers.
    static const char* const layers[] = {"PAN_MC",   "IN_WIN_PAN", "CloseBtn", "RightBtn", "LeftBtn",
                                         "UpBtn",    "DownBtn",    "TopBar",   "HOME_BTN", "HINT_BTN", "Scoretxt",
                                         "TimeTxt",  "HomeMc",     "watch_vid", "popUp",   "called"};
    for (const char* name : layers)
        if (auto c = STAGE_CHILD(name)) GAME_LEVEL->raiseToTop(*c);
    // the strip's arrows above the sliding strip
    if (auto pan = STAGE_CHILD("PAN_MC")) {
        for (const char* name : {"LEFTARR", "RIGHTARR"})
            if (auto c = pan->findChild(name)) pan->raiseToTop(*c);
    }
}

// ============================================================================ starting tables

void LevelEngine::applyStart(bool withDropRules) {
    // Sets the live state from START, which stays untouched so that every reset begins from the
    // same tables. ZOOM_COMPLETE_ARR is not set here; it is derived from these tables, so both
    // callers rebuild it afterwards.
    GME_TOPCOUNT = 0;
    GME_TOTAL = START.GME_TOTAL;
    // Stage frame 2 is the first room view: frame f shows room f - 1, so frames 2 to 5 go with a1
    // to a4.
    GME_FRAME = 2;
    GME_ID = 0;
    TIMECNT = 480;
    Score = 0;
    GME_STARTED = false;
    GME_FINKEY = false;
    GME_ARRAY.clear();
    GME_BTNARR = START.GME_BTNARR;
    GME_LBLARR = START.GME_LBLARR;
    GME_IN_WIN_ARR = START.GME_IN_WIN_ARR;
    GME_IN_WIN_OBJ_ARR = START.GME_IN_WIN_OBJ_ARR;
    COMPLETE_ARR = START.COMPLETE_ARR;
    HIT_ID_ARR = START.HIT_ID_ARR;
    OBJECTTAKE_ARR = START.OBJECTTAKE_ARR;
    // Without this copy the drop rules stay as the last run left them. The constructor passes true
    // because the table has not been filled yet; a reset leaves the choice to the variant.
    if (withDropRules) OBJECT_PROC_ARR = START.OBJECT_PROC_ARR;
}

// Builds one row per zoom number: slot 0, then the present value of each condition, read from an
// item's piece flag or from a hit flag. If the conditions are piece 1 of item 3, now 0, and hit
// flag 5, now 1, the row is {0, 0, 1}. A zoom without conditions gets {0}; row 0 stays empty. The
// values are copies and do not follow later changes of the flags.
std::vector<std::vector<int>> LevelEngine::buildConditions() const {
    std::vector<std::vector<int>> table(START.ZOOM_COND_ARR.size());
    for (std::size_t z = 1; z < START.ZOOM_COND_ARR.size(); ++z) {
        auto& row = table[z];
        row.push_back(0);
        for (const ZoomCond& c : START.ZOOM_COND_ARR[z]) {
            int v = 0;
            if (c.source == ZoomCond::Take)
                v = OBJECTTAKE_ARR[static_cast<std::size_t>(c.a)][static_cast<std::size_t>(c.b)];
            else
                v = HIT_ID_ARR[static_cast<std::size_t>(c.a)];
            row.push_back(v);
        }
    }
    return table;
}

namespace {

template <typename T>
bool hasSlot0(const std::vector<T>& v) {
    return !v.empty();
}

}  // namespace

// Checks the level's tables once, so that the rest of the engine can index them directly. The
// first mismatch throws std::invalid_argument naming the level and the table. Sizes are checked
// before the references between tables, because those checks index the tables themselves.
void LevelEngine::validateData() const {
    const LevelData& d = START;
    auto bad = [&](const std::string& what) { throw std::invalid_argument(where() + " data: " + what); };
    if (d.GME_TOTAL < 1) bad("GME_TOTAL must be at least 1");
    // Item tables are one-based, so 12 items need 13 rows.
    if (static_cast<int>(d.OBJECTTAKE_ARR.size()) != d.GME_TOTAL + 1)
        bad("OBJECTTAKE_ARR needs slot 0 and one row per item 1.." + std::to_string(d.GME_TOTAL));
    for (std::size_t n = 1; n < d.OBJECTTAKE_ARR.size(); ++n)
        if (d.OBJECTTAKE_ARR[n].size() < 2) bad("OBJECTTAKE_ARR[" + std::to_string(n) + "] needs slot 0 and a flag");
    if (static_cast<int>(d.OBJECT_PROC_ARR.size()) != d.GME_TOTAL + 1)
        bad("OBJECT_PROC_ARR needs slot 0 and one row per item 1.." + std::to_string(d.GME_TOTAL));
    if (d.GME_BTNARR.size() != 6) bad("GME_BTNARR needs slots 0 to 5");
    if (d.GME_LBLARR.size() != 6) bad("GME_LBLARR needs slots 0 to 5");
    // Only slots 2 to 5 are checked, the stage frames of the four room views.
    for (std::size_t f = 2; f <= 5; ++f) {
        if (d.GME_BTNARR[f].size() < 4) bad("GME_BTNARR[" + std::to_string(f) + "] needs {0, R, L, U, D}");
        if (d.GME_LBLARR[f].size() < 4) bad("GME_LBLARR[" + std::to_string(f) + "] needs {\"\", R, L, U}");
    }
    if (!hasSlot0(d.HIT_ID_ARR)) bad("HIT_ID_ARR needs slot 0");
    if (!hasSlot0(d.COMPLETE_ARR)) bad("COMPLETE_ARR needs slot 0");
    // Both tables are indexed by zoom number, with slot 0 unused.
    if (d.ZOOM_COND_ARR.size() != d.COMPLETE_ARR.size())
        bad("ZOOM_COND_ARR needs one row per zoom number, as COMPLETE_ARR");
    if (d.GME_IN_WIN_ARR.size() != d.GME_IN_WIN_OBJ_ARR.size() || d.GME_IN_WIN_ARR.empty())
        bad("GME_IN_WIN_ARR and GME_IN_WIN_OBJ_ARR need slot 0 and one entry per window entry");
    auto item = [&](int n, const std::string& what) {
        // Item 0 is refused: slot 0 only pads the table and never names an item.
        if (n < 1 || n > d.GME_TOTAL) bad(what + ": no item " + std::to_string(n));
    };
    auto flag = [&](int f, const std::string& what) {
        // With 10 slots the valid flags are 1 to 9.
        if (f < 1 || f >= static_cast<int>(d.HIT_ID_ARR.size())) bad(what + ": no hit flag " + std::to_string(f));
    };
    for (std::size_t z = 1; z < d.ZOOM_COND_ARR.size(); ++z) {
        for (const ZoomCond& c : d.ZOOM_COND_ARR[z]) {
            const std::string w = "ZOOM_COND_ARR[" + std::to_string(z) + "]";
            if (c.source == ZoomCond::Take) {
                // Throws on a bad item number, so the row lookup in the next test stays in range.
                item(c.a, w);
                if (c.b < 1 || c.b >= static_cast<int>(d.OBJECTTAKE_ARR[static_cast<std::size_t>(c.a)].size()))
                    bad(w + ": item " + std::to_string(c.a) + " has no piece " + std::to_string(c.b));
            } else {
                flag(c.a, w);
            }
        }
    }
    for (std::size_t k = 1; k < d.GME_IN_WIN_ARR.size(); ++k) {
        const std::string w = "GME_IN_WIN_OBJ_ARR[" + std::to_string(k) + "]";
        item(d.GME_IN_WIN_ARR[k], "GME_IN_WIN_ARR[" + std::to_string(k) + "]");
        // kinds[i] and refs[i] describe the same thing, so the two lists must be equally long.
        if (d.GME_IN_WIN_OBJ_ARR[k].kinds.size() != d.GME_IN_WIN_OBJ_ARR[k].refs.size())
            bad(w + ": kinds and references differ in length");
    }
    // Every list of a rule row has slot 0 and one entry per target, the same for all lists.
    for (std::size_t n = 1; n < d.OBJECT_PROC_ARR.size(); ++n) {
        const std::string w = "OBJECT_PROC_ARR[" + std::to_string(n) + "]";
        std::size_t len = 0;
        // The first list of a rule fixes the length and every later one must match it. A hit list
        // {0, 4, 7} has two targets, so a zoom list with only one target after its slot 0 throws.
        // Code that walks the hit list and indexes the others by the same j, as the art needs do,
        // depends on this.
        auto list = [&](std::size_t size, const char* field) {
            if (size < 2) bad(w + " field " + field + ": needs slot 0 and at least one target");
            if (len == 0) len = size;
            if (size != len) bad(w + " field " + field + ": lists of one rule differ in length");
        };
        // For lists whose entries are hit flags: the length check, then each entry from slot 1 on
        // must name an existing flag.
        auto flags = [&](const IntList& l, const char* field) {
            list(l.size(), field);
            for (std::size_t j = 1; j < l.size(); ++j) flag(l[j], w + " field " + field);
        };
        // Starts a new length for the second half of a two-place rule, so one window target can
        // stand beside three zoom targets.
        auto branch = [&] { len = 0; };
        std::visit(
            [&](const auto& r) {
                using T = std::decay_t<decltype(r)>;
                // Each kind of rule compiles only its own branch, since the kinds have different
                // members; NoDrop matches none and passes unchecked. The field numbers serve the
                // error messages only. A new kind of rule needs a branch here, or its lists go
                // unchecked.
                if constexpr (std::is_same_v<T, ZoomDrop>) {
                    flags(r.hit, "5"); list(r.zoom.size(), "6"); list(r.label.size(), "7");
                } else if constexpr (std::is_same_v<T, RoomDrop>) {
                    flags(r.hit, "5"); list(r.prop.size(), "6"); list(r.label.size(), "7"); list(r.frame.size(), "8");
                } else if constexpr (std::is_same_v<T, PieceDrop>) {
                    flags(r.slotHit, "6"); list(r.prefix.size(), "7"); list(r.zoom.size(), "8");
                    list(r.label.size(), "9"); flag(r.finalHit, w + " field 10");
                    // A row of three holds slot 0 and two piece flags, the least that a piece rule
                    // accepts.
                    if (d.OBJECTTAKE_ARR[n].size() < 3) bad(w + ": a piece rule on a single item");
                } else if constexpr (std::is_same_v<T, SubClipDrop>) {
                    flags(r.hit, "7"); list(r.zoom.size(), "8"); list(r.label.size(), "9"); list(r.subLabel.size(), "10");
                } else if constexpr (std::is_same_v<T, GroupDrop>) {
                    flags(r.hit, "7"); list(r.zoom.size(), "8"); list(r.label.size(), "9"); flags(r.finalHit, "10");
                    // The group is a plain list of flags, not one entry per target, so its length
                    // is free and it may be empty.
                    for (int g : r.group) flag(g, w + " field 11");
                } else if constexpr (std::is_same_v<T, HitAreaDrop>) {
                    flags(r.hit, "7"); list(r.zoom.size(), "8"); list(r.label.size(), "9");
                    list(r.subLabel.size(), "10"); list(r.area.size(), "12");
                } else if constexpr (std::is_same_v<T, WindowDrop>) {
                    flags(r.hit, "4"); list(r.entry.size(), "5"); list(r.label.size(), "6");
                } else if constexpr (std::is_same_v<T, WindowGroupDrop>) {
                    flags(r.hit, "6"); list(r.entry.size(), "7"); list(r.label.size(), "8");
                    for (int g : r.group) flag(g, w + " field 10");
                } else if constexpr (std::is_same_v<T, GatedRoomDrop>) {
                    flags(r.hit, "5"); list(r.prop.size(), "6"); list(r.label.size(), "7");
                    list(r.frame.size(), "8"); flags(r.need, "9");
                } else if constexpr (std::is_same_v<T, TwoPlaceDrop>) {
                    // Either half of this rule may be absent. It is skipped only when neither its
                    // flags nor its entries go beyond slot 0; as soon as one of them has a target,
                    // all lists of that half must line up.
                    if (r.winHit.size() > 1 || r.entry.size() > 1) {
                        flags(r.winHit, "5"); list(r.entry.size(), "6"); list(r.winLabel.size(), "7");
                    }
                    branch();
                    if (r.zoomHit.size() > 1 || r.zoom.size() > 1) {
                        flags(r.zoomHit, "8"); list(r.zoom.size(), "9"); list(r.zoomLabel.size(), "10");
                    }
                } else if constexpr (std::is_same_v<T, ZoomOrRoomDrop>) {
                    // The same holds for the room half and the zoom half here.
                    if (r.roomHit.size() > 1 || r.prop.size() > 1) {
                        flags(r.roomHit, "5"); list(r.prop.size(), "6"); list(r.roomLabel.size(), "7");
                        list(r.frame.size(), "11");
                    }
                    branch();
                    if (r.zoomHit.size() > 1 || r.zoom.size() > 1) {
                        flags(r.zoomHit, "8"); list(r.zoom.size(), "9"); list(r.zoomLabel.size(), "10");
                    }
                }
            },
            d.OBJECT_PROC_ARR[n]);
    }
}

// ============================================================================ play page

void LevelEngine::bindStageLabels() {
    // Binding the frame the stage stands on runs its handler inside the binding.
    BIND_LABEL(GAME_LEVEL, "PLAYPAGE", [this] { CLIP_PLAY_FUN(); });
    // Every room label restacks the layers first, so the room's own handler starts from the
    // settled drawing order.
    BIND_LABEL(GAME_LEVEL, "a1", [this] { STACK_FUN(); CLIP_1_FUN(); });
    BIND_LABEL(GAME_LEVEL, "a2", [this] { STACK_FUN(); CLIP_2_FUN(); });
    BIND_LABEL(GAME_LEVEL, "a3", [this] { STACK_FUN(); CLIP_3_FUN(); });
    BIND_LABEL(GAME_LEVEL, "a4", [this] { STACK_FUN(); CLIP_4_FUN(); });
    BIND_LABEL(GAME_LEVEL, "FinalPage", [this] { FINAL_PAGE_FUN(); });
}

void LevelEngine::CLIP_PROCESS_FUN() { bindStageLabels(); }

void LevelEngine::CLIP_PLAY_FUN() {
    GAME_LEVEL->gotoAndStop("PLAYPAGE");
    cancelPopUp();  // the stage has left the room views
    auto load = STAGE_CHILD("LOADBTN");
    // A successful LOAD_FUN has already put the saved run into the live fields, so the load button
    // later only has to go to its frame. A failed one has changed nothing, and the other branch
    // resets the level.
    if (!storeEmpty() && LOAD_FUN()) {
        if (load) load->gotoAndStop(2);
        ARM(load, "LOADBTN_Fun", [this](const MouseEvent& e) { LOADBTN_Fun(e); });
    } else {
        if (load) load->gotoAndStop(1);
        DISARM(load, "LOADBTN_Fun");
        // A store that does not load is kept aside (never thrown away) and the level starts
        // as from an empty store.
        if (storeEmpty()) GAME_SO->clear();
        else GAME_SO->setAside("does not hold a saved game of " + where());
        GAME_RESET_FUN();
    }
    // Play is armed in both cases, so a player with a saved run can still begin a new one.
    ARM(STAGE_CHILD("Play_level"), "Play_level_Fun", [this](const MouseEvent& e) { Play_level_Fun(e); });
    ARM(STAGE_CHILD("rateBtn"), "rateBtnFun", [this](const MouseEvent& e) { ROOT.rateBtnFun(e); });
}

void LevelEngine::Play_level_Fun(const MouseEvent&) {
    ROOT.playSound("Button");
    DISARM(STAGE_CHILD("Play_level"), "Play_level_Fun");
    GAME_SO->clear();
    // Needed even on a fresh play page, because CLIP_PLAY_FUN may have loaded a saved run into the
    // live fields. It also has to come before INIT_FUN: the reset clears GME_STARTED and INIT_FUN
    // sets it.
    GAME_RESET_FUN();
    ROOT.LevelCompletbg = false;
    // The stage goes to the room first, so that INIT_FUN looks up its children as they stand on
    // that frame.
    GAME_LEVEL->gotoAndStop("a1");
    INIT_FUN();
    OBJECT_PROC_FUN();
}

void LevelEngine::LOADBTN_Fun(const MouseEvent&) {
    ROOT.playSound("Button");
    DISARM(STAGE_CHILD("LOADBTN"), "LOADBTN_Fun");
    // GME_FRAME comes from the store, which LOAD_FUN accepts only with a frame from 2 to 5.
    GAME_LEVEL->gotoAndStop(GME_FRAME);
    // A finished run whose ending goes straight on to the final page: no run starts.
    if (auto f = GAME_LEVEL->frameOfLabel("FinalPage"); f && GAME_LEVEL->currentFrame() == *f) return;
    INIT_FUN();
    OBJ_ARRANGE_FUN();
}

void LevelEngine::hideDialogs() {
    for (const char* name : {"watch_vid", "HomeMc", "popUp"})
        if (auto c = STAGE_CHILD(name)) c->visible = false;
}

void LevelEngine::INIT_FUN() {
    // 1. the ticks count from now on; a flag left over from an earlier run must not freeze them
    ROOT.GAME_STARTED = true;
    ROOT.HINT_PRESSED = false;
    ROOT.HOME_PRESSED = false;
    // 2. the dialogs and the pop-up hidden
    hideDialogs();
    // 3. the window (IN_WIN_PAN) closed
    if (auto win = STAGE_CHILD("IN_WIN_PAN")) win->gotoAndStop("empty");
    // 4.
    GME_STARTED = true;
    // 5.
    GME_VIS_BTNARR = {nullptr, STAGE_CHILD("RightBtn"), STAGE_CHILD("LeftBtn"), STAGE_CHILD("UpBtn"),
                      STAGE_CHILD("DownBtn")};
    // 6. - 10.
    IN_WIN_PAN_FUN();
    BTN_VISIBLE_FUN();
    BTN_PROCESS_FUN();
    SCROLL_FUN();
    HINT_HOME_FUN();
    // 11.
    auto pan = STAGE_CHILD("PAN_MC");
    // ITEM_CLIP reads this cached strip while it is on the stage; a null here only makes it search
    // for itself.
    GME_PAN_CLIP = pan ? pan->findChild("CONT_MC") : nullptr;
    GME_CAL_CLIP = STAGE_CHILD("called");
    GME_IW_CLIP = STAGE_CHILD("IN_WIN_PAN");
    // 12. - 13.
    OBJECT_DRAG_FUN();
    OBJECT_INIT_FUN();
    // 14.
    startIntervals();
}

void LevelEngine::GAME_RESET_FUN() {
    ROOT.preloadInterstitialAd();
    ROOT.adIsshowed = false;
    applyStart(VARIANT.resetRestoresDropRules);
    // Must come after applyStart, or the rows would hold the flags of the run that just ended.
    ZOOM_COMPLETE_ARR = buildConditions();
    // A run that ended with a zoom or an inner close-up open must not carry it into the next.
    GME_CLIP = nullptr;
    DOWN_CLIP = nullptr;
    DOWN_PRESS = false;
}

// ============================================================================ save store

bool LevelEngine::storeEmpty() const { return GAME_SO->size() == 0; }

namespace {

// Writes a one-based table with "" in slot 0, the mark that needSlot0 asks for on loading. {0, 1,
// 0} becomes ["", 1, 0]; the number in slot 0 is not stored.
Value intTable(const std::vector<int>& t) {
    Value v = Value::array();
    v.push_back("");
    for (std::size_t i = 1; i < t.size(); ++i) v.push_back(t[i]);
    return v;
}

Value rowTable(const std::vector<std::vector<int>>& t) {
    Value v = Value::array();
    v.push_back("");
    // An empty row is written as a plain "" instead of a table, so this suits tables whose empty
    // rows are not read back, such as slots 0 and 1 of GME_BTNARR.
    for (std::size_t i = 1; i < t.size(); ++i) v.push_back(t[i].empty() ? Value("") : intTable(t[i]));
    return v;
}

// Thrown by the read helpers and caught only in LOAD_FUN, which logs the store key and the reason.
// It does not derive from std::exception, so the helpers must be called inside that try block.
struct LoadError {
    std::string key, what;
};

// Returns a whole number within lo..hi, both ends included, and throws LoadError for anything
// else. Equal bounds demand one exact value.
int readInt(const Value& v, const std::string& key, int lo, int hi) {
    if (!v.is_number_integer()) throw LoadError{key, "expected a whole number"};
    auto outside = [&](const std::string& n) {
        return LoadError{key, n + " outside " + std::to_string(lo) + ".." + std::to_string(hi)};
    };
    // Numbers above the signed range come back unsigned; read as signed they would wrap.
    if (v.is_number_unsigned()) {
        auto u = v.get<std::uint64_t>();
        // The bounds are cast only when they are not negative, since a negative one would turn
        // into a huge unsigned number. With lo = -5 the lower test is skipped, as no unsigned
        // value lies below it; with hi = -1 every value is outside.
        if (hi < 0 || u > static_cast<std::uint64_t>(hi) || (lo > 0 && u < static_cast<std::uint64_t>(lo)))
            throw outside(std::to_string(u));
        return static_cast<int>(u);
    }
    // Compared in 64 bits before narrowing, so a number too large for int is refused and not cut
    // down into the range.
    auto n = v.get<std::int64_t>();
    if (n < lo || n > hi) throw outside(std::to_string(n));
    return static_cast<int>(n);
}

bool readBool(const Value& v, const std::string& key) {
    if (!v.is_boolean()) throw LoadError{key, "expected true or false"};
    return v.get<bool>();
}

void needSlot0(const Value& v, const std::string& key) {
    // The tests run in this order so that v[0] is read only from a table that has a slot 0.
    if (!v.is_array() || v.empty() || !(v[0].is_string() && v[0].get<std::string>().empty()))
        throw LoadError{key, "expected a table whose slot 0 holds \"\""};
}

// A one-based table of flags with exactly `size` slots (slot 0 included).
std::vector<int> readFlags(const Value& v, const std::string& key, std::size_t size) {
    // Any other length is refused, so a store written for tables of another size does not load.
    // With size 4, ["", 1, 0, 1] gives {0, 1, 0, 1}; a 2 in any slot throws with that slot's name.
    needSlot0(v, key);
    if (v.size() != size)
        throw LoadError{key, "expected " + std::to_string(size) + " slots, found " + std::to_string(v.size())};
    std::vector<int> out(size, 0);
    for (std::size_t i = 1; i < size; ++i) out[i] = readInt(v[i], key + "[" + std::to_string(i) + "]", 0, 1);
    return out;
}

}  // namespace

void LevelEngine::SAVE_FUN() {
    // The keys here and in LOAD_FUN must stay in step: loading treats an absent key as an error,
    // so a key added only there would refuse every store written here. Tables that are not
    // written, such as the drop rules and GME_LBLARR, are left alone by loading.
    auto& so = *GAME_SO;
    so.set("GME_TOPCOUNT", GME_TOPCOUNT);
    so.set("GME_TOTAL", GME_TOTAL);
    so.set("GME_FRAME", GME_FRAME);
    so.set("GME_ID", GME_ID);
    so.set("GME_BTNARR", rowTable(GME_BTNARR));
    // The held items are a plain list from index 0, without the "" in slot 0, and may be empty.
    so.set("GME_ARRAY", Value(GME_ARRAY));
    so.set("COMPLETE_ARR", intTable(COMPLETE_ARR));
    so.set("OBJECTTAKE_ARR", rowTable(OBJECTTAKE_ARR));
    so.set("HIT_ID_ARR", intTable(HIT_ID_ARR));
    // Every row written whole, so that an empty row reads back as a row.
    Value zc = Value::array();
    zc.push_back("");
    for (std::size_t i = 1; i < ZOOM_COMPLETE_ARR.size(); ++i) zc.push_back(intTable(ZOOM_COMPLETE_ARR[i]));
    so.set("ZOOM_COMPLETE_ARR", zc);
    so.set("GME_STARTED", GME_STARTED);
    so.set("GME_FINKEY", GME_FINKEY);
    so.set("TIMECNT", TIMECNT);
    so.set("Score", Score);
    // LOAD_FUN asks for this key under the same switch, so stores of variants without it are not
    // refused for lacking it.
    if (VARIANT.saveLoadPressed) so.set("LoadPressed", LoadPressed);
    so.flush();
}

// Takes the saved run over completely or not at all: every value goes into a local first, and the
// fields change only after the last check. A missing key or a bad value ends in false with the
// live state as it was, and CLIP_PLAY_FUN then sets the store aside and resets.
bool LevelEngine::LOAD_FUN() {
    auto get = [&](const std::string& key) {
        auto v = GAME_SO->get(key);
        if (!v) throw LoadError{key, "missing"};
        return *v;
    };
    try {
        // Everything is read and checked before any field changes.
        const int zooms = static_cast<int>(START.COMPLETE_ARR.size()) - 1;
        // Equal bounds: the store must have been written with the same number of items.
        int total = readInt(get("GME_TOTAL"), "GME_TOTAL", START.GME_TOTAL, START.GME_TOTAL);
        int frame = readInt(get("GME_FRAME"), "GME_FRAME", 2, 5);
        int top = readInt(get("GME_TOPCOUNT"), "GME_TOPCOUNT", 0, zooms);
        // A zoom above 0 must belong to the room being shown. For frame 3 the room is ROOMS[2]; if
        // its hotspots run from 6 to 10, a stored 12 is refused. Zoom 0 needs no such check.
        if (top > 0 && static_cast<std::size_t>(frame - 1) < START.ROOMS.size()) {
            const RoomView& rv = START.ROOMS[static_cast<std::size_t>(frame - 1)];
            if (top < rv.first || top > rv.last)
                throw LoadError{"GME_TOPCOUNT", "zoom " + std::to_string(top) + " is not in room view a" +
                                                    std::to_string(frame - 1)};
        }
        int id = readInt(get("GME_ID"), "GME_ID", 0, 1 << 20);

        Value b = get("GME_BTNARR");
        needSlot0(b, "GME_BTNARR");
        if (b.size() != 6) throw LoadError{"GME_BTNARR", "expected slots 0 to 5"};
        // Starts from a copy of the level's own table, so slots 0 and 1 keep their starting
        // contents and only the rows of the four room views come from the store.
        auto btn = START.GME_BTNARR;
        for (std::size_t f = 2; f <= 5; ++f)
            btn[f] = readFlags(b[f], "GME_BTNARR[" + std::to_string(f) + "]", START.GME_BTNARR[f].size());

        Value a = get("GME_ARRAY");
        if (!a.is_array()) throw LoadError{"GME_ARRAY", "expected a list"};
        std::vector<int> held;
        for (std::size_t k = 0; k < a.size(); ++k) {
            // total already equals the level's item count, so each held number names an existing
            // item. The search below keeps an item from being held twice.
            int n = readInt(a[k], "GME_ARRAY[" + std::to_string(k) + "]", 1, total);
            if (std::find(held.begin(), held.end(), n) != held.end())
                throw LoadError{"GME_ARRAY", "item " + std::to_string(n) + " held twice"};
            held.push_back(n);
        }

        auto complete = readFlags(get("COMPLETE_ARR"), "COMPLETE_ARR", START.COMPLETE_ARR.size());

        Value t = get("OBJECTTAKE_ARR");
        needSlot0(t, "OBJECTTAKE_ARR");
        if (t.size() != START.OBJECTTAKE_ARR.size()) throw LoadError{"OBJECTTAKE_ARR", "expected one row per item"};
        // The copy gives the table its number of rows, and each stored row must have as many piece
        // flags as the level's own row for that item.
        auto take = START.OBJECTTAKE_ARR;
        for (std::size_t n = 1; n < take.size(); ++n)
            take[n] = readFlags(t[n], "OBJECTTAKE_ARR[" + std::to_string(n) + "]", START.OBJECTTAKE_ARR[n].size());

        auto hits = readFlags(get("HIT_ID_ARR"), "HIT_ID_ARR", START.HIT_ID_ARR.size());

        Value z = get("ZOOM_COMPLETE_ARR");
        needSlot0(z, "ZOOM_COMPLETE_ARR");
        if (z.size() != START.ZOOM_COND_ARR.size())
            throw LoadError{"ZOOM_COMPLETE_ARR", "expected one row per zoom number"};
        std::vector<std::vector<int>> zoomRows(z.size());
        for (std::size_t i = 1; i < z.size(); ++i) {
            const std::string k = "ZOOM_COMPLETE_ARR[" + std::to_string(i) + "]";
            needSlot0(z[i], k);
            zoomRows[i] = readFlags(z[i], k, z[i].size());
        }

        bool started = readBool(get("GME_STARTED"), "GME_STARTED");
        bool finkey = readBool(get("GME_FINKEY"), "GME_FINKEY");
        // Negative values are accepted here, unlike in the counts above.
        int timecnt = readInt(get("TIMECNT"), "TIMECNT", -(1 << 30), 1 << 30);
        bool loadPressed = VARIANT.saveLoadPressed ? readBool(get("LoadPressed"), "LoadPressed") : false;
        int score = readInt(get("Score"), "Score", -(1 << 30), 1 << 30);

        // Everything has been checked by now; from here on there are only plain assignments and
        // moves, with no read that could throw and leave the state half changed.
        GME_TOPCOUNT = top;
        GME_TOTAL = total;
        GME_FRAME = frame;
        GME_ID = id;
        GME_BTNARR = std::move(btn);
        GME_ARRAY = std::move(held);
        COMPLETE_ARR = std::move(complete);
        OBJECTTAKE_ARR = std::move(take);
        HIT_ID_ARR = std::move(hits);
        ZOOM_COMPLETE_ARR = std::move(zoomRows);
        GME_STARTED = started;
        GME_FINKEY = finkey;
        TIMECNT = timecnt;
        LoadPressed = loadPressed;
        Score = score;
        return true;
    } catch (const LoadError& e) {
        pf::log(std::string("level store \"") + VARIANT.storeName + "\": key \"" + e.key + "\": " + e.what + "; the level starts afresh");
        return false;
    }
}
