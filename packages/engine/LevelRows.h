#pragma once
// The rows of a level's starting tables, written the way a level reads them: one call per
// row, one target each (rules of several targets are written out as their struct).
//
//     LevelData d = rows::start(variant(), kItems, kHitFlags, kZooms);
//     d.OBJECT_PROC_ARR[1] = rows::zoom(23, 19, "a1");   // item 1 dropped on zoom 19 at "a1" sets flag 23
//     d.ZOOM_COND_ARR = {{}, {rows::item(1)}, {rows::flag(41)}, ...};

#include <string>
#include <utility>
#include <vector>

#include "LevelEngine.h"

// How an item of a level looks wherever it is drawn: in the strip (md<N>), as the drag
// ghost's frame N and as each pick-up lying in a room, scene or window entry: a box of the
// item's colour with its word on it. A level keeps one per item, slot 0 unused.
struct ItemLook {
    const char* word;
    const char* color;
};

namespace rows {

// The tables of a level with `items` items of one piece each, `hitFlags` hit flags all 0,
// `zooms` zooms that all open and no drop rule yet.
inline LevelData start(LevelVariant variant, int items, int hitFlags, int zooms) {
    LevelData d;
    d.variant = std::move(variant);
    d.GME_TOTAL = items;
    d.OBJECTTAKE_ARR.assign(static_cast<std::size_t>(items) + 1, {0, 0});
    d.OBJECTTAKE_ARR[0] = {};
    d.HIT_ID_ARR.assign(static_cast<std::size_t>(hitFlags) + 1, 0);
    d.COMPLETE_ARR.assign(static_cast<std::size_t>(zooms) + 1, 0);
    d.OBJECT_PROC_ARR.assign(static_cast<std::size_t>(items) + 1, NoDrop{});
    return d;
}

// ---- drop rules with one target
inline DropRule zoom(int hit, int zoomNo, const char* label) { return ZoomDrop{{0, hit}, {0, zoomNo}, {"", label}}; }
// An item used in two zooms, in either order, each at its "a1" with a flag of its own.
inline DropRule twoZooms(int hitA, int zoomA, int hitB, int zoomB) {
    return ZoomDrop{{0, hitA, hitB}, {0, zoomA, zoomB}, {"", "a1", "a1"}};
}

inline DropRule room(int hit, int prop, const char* label, int frame) {
    return RoomDrop{{0, hit}, {0, prop}, {"", label}, {0, frame}};
}

inline DropRule window(int hit, int entry, const char* label) {
    return WindowDrop{{0, hit}, {0, entry}, {"", label}};
}

// ---- room views: the hotspot range and the items lying in the room
inline RoomView roomView(int first, int last, std::vector<int> items, bool itemsAfterShots = false) {
    RoomView v;
    v.first = first;
    v.last = last;
    v.items = std::move(items);
    v.itemsAfterShots = itemsAfterShots;
    return v;
}

// ---- window entries' pick-ups
inline InWinObj takes(int item) { return InWinObj{{0}, {std::to_string(item)}}; }
inline InWinObj takesNothing() { return InWinObj{{1}, {"0"}}; }

// ---- zoom conditions
inline ZoomCond item(int n, int piece = 1) { return ZoomCond::take(n, piece); }
inline ZoomCond flag(int f) { return ZoomCond::hit(f); }

}  // namespace rows
