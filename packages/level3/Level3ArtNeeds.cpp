// What Level 3's own room views and window look up in its art beyond what its tables name
// (LevelArtNeeds.h): per clip, the labels its handlers bind and go to and the children they
// find on them. The game refuses art that lacks any of them when the art is loaded.
#include "Level3.h"
#include "LevelArtNeeds.h"

// Lists, as plain data, the clips that the room views a1 to a4 and the inspection window drive, so
// that the art can be checked against the scripts without running them. A row names a clip by its
// path from the room view or window down, and nested clips get rows of their own: the hotspot,
// then its scene m<N>_1 and its closed look m<N>_2. The rows mirror what the handlers do
// elsewhere, and nothing here derives them from that code. A handler that gains a frame, a child
// or a different pick-up therefore needs its row changed by hand in the same step.
const ScriptArt& Level3::SCRIPT_ART() {
    // A row holds the path, the number of frame labels counted from "a1", and the children looked
    // up on particular labels. Zoom 23 shows the match with the handlers: its scene has
    // Z_23_CLIP_SUB_FUN_1 to 7, so m23_1 says 7, and item 21 is offered on the last frame, so "a7"
    // names obj21_0. Window entry 1 binds three handlers and rests on "a3" offering item 23, hence
    // 3 and obj23_0. An empty child list still demands the labels: m24_1 needs its three frames
    // though it offers nothing.
    static const ScriptArt clips{
        // room view a1
        {"Clip1/m1", 2, {{"a1", {"m1_2"}}}},
        {"Clip1/m1/m1_1", 3, {{"a3", {"obj1_0"}}}},
        {"Clip1/m1/m1_2", 2, {{"a2", {"obj1_0"}}}},
        {"Clip1/m2", 2, {{"a1", {"m2_2"}}}},
        {"Clip1/m2/m2_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 6)}, {"a4", {"obj2_0"}}}},
        {"Clip1/m2/m2_2", 2, {{"a2", {"obj2_0"}}}},
        {"Clip1/m3", 2, {{"a1", {"m3_2"}}}},
        {"Clip1/m3/m3_1", 3, {{"a3", {"obj3_0"}}}},
        {"Clip1/m3/m3_2", 2, {{"a2", {"obj3_0"}}}},
        {"Clip1/m4", 2, {{"a1", {"m4_2"}}}},
        {"Clip1/m4/m4_1", 3, {}},
        {"Clip1/m4/m4_2", 2, {}},
        {"Clip1/m5", 2, {{"a1", {"m5_2"}}}},
        {"Clip1/m5/m5_1", 3, {{"a3", {"obj4_0"}}}},
        {"Clip1/m5/m5_2", 2, {{"a2", {"obj4_0"}}}},
        {"Clip1/m6", 2, {{"a1", {"m6_2"}}}},
        {"Clip1/m6/m6_1", 3, {}},
        {"Clip1/m6/m6_2", 2, {}},

        // room view a2
        {"Clip2/m7", 2, {{"a1", {"m7_2"}}}},
        {"Clip2/m7/m7_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 4)}, {"a4", {"obj7_0"}}}},
        {"Clip2/m7/m7_2", 2, {{"a2", {"obj7_0"}}}},
        {"Clip2/m8", 2, {{"a1", {"m8_2"}}}},
        {"Clip2/m8/m8_1", 3, {}},
        {"Clip2/m8/m8_2", 2, {}},
        {"Clip2/m9", 2, {{"a1", {"m9_2"}}}},
        {"Clip2/m9/m9_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3"}}, {"a4", {"obj8_0"}}}},
        {"Clip2/m9/m9_2", 2, {{"a2", {"obj8_0"}}}},
        {"Clip2/m10", 2, {{"a1", {"m10_2"}}}},
        {"Clip2/m10/m10_1", 3, {}},
        {"Clip2/m10/m10_2", 2, {{"a2", {"obj11_0"}}}},
        {"Clip2/m11", 2, {{"a1", {"m11_2"}}}},
        {"Clip2/m11/m11_1", 5, {{"a5", {"obj10_0"}}}},
        {"Clip2/m11/m11_2", 3, {{"a3", {"obj10_0"}}}},
        {"Clip2/m12", 2, {{"a1", {"m12_2"}}}},
        {"Clip2/m12/m12_1", 3, {{"a3", {"obj12_0"}}}},
        {"Clip2/m12/m12_2", 2, {{"a2", {"obj12_0"}}}},

        // room view a3
        {"Clip3/m13", 2, {{"a1", {"m13_2"}}}},
        {"Clip3/m13/m13_1", 3, {}},
        {"Clip3/m13/m13_2", 2, {}},
        {"Clip3/m14", 2, {{"a1", {"m14_2"}}}},
        {"Clip3/m14/m14_1", 5, {{"a5", {"obj13_0"}}}},
        {"Clip3/m14/m14_2", 3, {{"a3", {"obj13_0"}}}},
        {"Clip3/m15", 2, {{"a1", {"m15_2"}}}},
        {"Clip3/m15/m15_1", 6, {{"a6", {"obj14_0"}}}},
        {"Clip3/m15/m15_2", 2, {{"a2", {"obj14_0"}}}},
        {"Clip3/m16", 2, {{"a1", {"m16_2"}}}},
        {"Clip3/m16/m16_1", 3, {{"a3", {"obj16_0"}}}},
        {"Clip3/m16/m16_2", 2, {{"a2", {"obj16_0"}}}},
        {"Clip3/m17", 2, {{"a1", {"m17_2"}}}},
        {"Clip3/m17/m17_1", 3, {{"a3", {"obj17_0"}}}},
        {"Clip3/m17/m17_2", 2, {{"a2", {"obj17_0"}}}},
        {"Clip3/m18", 2, {}},
        {"Clip3/m18/m18_1", 2, {{"a1", {"clickmc"}}}},
        {"Clip3/m19", 2, {{"a1", {"m19_2"}}}},
        {"Clip3/m19/m19_1", 3, {}},
        {"Clip3/m19/m19_2", 2, {{"a2", {"door"}}}},
        {"Clip3/m19/m19_2/door", 3, {}},
        {"Clip3/m20", 2, {{"a1", {"m20_2"}}}},
        {"Clip3/m20/m20_1", 4, {{"a1", {"clickmc"}}, {"a2", series("m", 20)}, {"a4", {"obj28_0"}}}},
        {"Clip3/m20/m20_2", 2, {{"a2", {"obj28_0"}}}},
        {"Clip3/m21", 3, {}},

        // room view a4
        {"Clip4", 0, {{"", {"m27", "m28"}}}},
        {"Clip4/m22", 2, {{"a1", {"m22_2"}}}},
        {"Clip4/m22/m22_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 4)}, {"a4", {"obj18_0"}}}},
        {"Clip4/m22/m22_2", 2, {{"a2", {"obj18_0"}}}},
        {"Clip4/m23", 2, {{"a1", {"m23_2"}}}},
        {"Clip4/m23/m23_1", 7, {{"a7", {"obj21_0"}}}},
        {"Clip4/m23/m23_2", 4, {{"a4", {"obj21_0"}}}},
        {"Clip4/m24", 2, {{"a1", {"m24_2"}}}},
        {"Clip4/m24/m24_1", 3, {}},
        {"Clip4/m24/m24_2", 2, {}},
        {"Clip4/m25", 2, {{"a1", {"m25_2"}}}},
        {"Clip4/m25/m25_1", 3, {}},
        {"Clip4/m25/m25_2", 2, {}},
        {"Clip4/m26", 2, {{"a1", {"m26_2"}}}},
        {"Clip4/m26/m26_1", 3, {}},
        {"Clip4/m26/m26_2", 2, {}},
        {"Clip4/m27", 3, {}},
        {"Clip4/m28", 4, {}},

        // the inspection window's entries
        {"IN_WIN_PAN/in_1", 3, {{"a3", {"obj23_0"}}}},
        {"IN_WIN_PAN/in_2", 3, {{"a3", {"obj24_0"}}}},
        {"IN_WIN_PAN/in_3", 3, {{"a3", {"obj25_0"}}}},
    };
    // The table is built once, on the first call, and lives until the program ends, so callers may
    // keep the reference. Without the static it would refer to a destroyed local.
    return clips;
}
