// What Level 4's own room views and window look up in its art beyond what its tables name
// (LevelArtNeeds.h): per clip, the labels its handlers bind and go to and the children they
// find on them. The game refuses art that lacks any of them when the art is loaded.
#include "Level4.h"
#include "LevelArtNeeds.h"

// Hands out one shared table: the rows are built when the function is first called and kept until
// the program ends, so later calls cost nothing. A row covers one clip, given by its path from the
// root with a slash between names, and lists which children must be present on which label. The
// paths follow the nesting of the hotspots, so the scene m20_1 is found as Clip4/m20/m20_1 and its
// closed look as Clip4/m20/m20_2.
const ScriptArt& Level4::SCRIPT_ART() {
    // The number in a row goes with the number of handlers the scene binds: Z_20_CLIP_FUN_2 gives
    // openScene four, and m20_1 has 4 here. The children repeat what those handlers use: showDial
    // works on a2 with the four wheels of Z20_DIAL, hence series("c", 4), and rest offers item 9
    // on a4, hence obj9_0. A wheel added to a dial, an item moved to another label or a step added
    // to a scene therefore needs its row changed too, or the check tests for the wrong names.
    static const ScriptArt clips{
        // room view a1
        {"Clip1/m1", 2, {{"a1", {"m1_2"}}}},
        {"Clip1/m1/m1_1", 1, {{"a1", {"obj1_0"}}}},
        {"Clip1/m1/m1_2", 2, {}},
        {"Clip1/m2", 2, {{"a1", {"m2_2"}}}},
        {"Clip1/m2/m2_1", 3, {{"a3", {"obj7_0"}}}},
        {"Clip1/m2/m2_2", 2, {{"a2", {"obj7_0"}}}},
        {"Clip1/m3", 2, {{"a1", {"m3_2"}}}},
        {"Clip1/m3/m3_1", 3, {{"a3", {"obj15_3"}}}},
        {"Clip1/m3/m3_2", 2, {{"a2", {"obj15_3"}}}},
        {"Clip1/m4", 2, {{"a1", {"m4_2"}}}},
        {"Clip1/m4/m4_1", 4, {{"a3", {"clickmc"}}}},
        {"Clip1/m4/m4_2", 2, {}},
        {"Clip1/m5", 2, {{"a1", {"m5_2"}}}},
        {"Clip1/m5/m5_1", 4, {{"a1", {"clickmc", "s1", "s2", "s3"}}, {"a4", {"obj3_0"}}}},
        {"Clip1/m5/m5_2", 2, {{"a1", {"s1", "s2", "s3"}}, {"a2", {"obj3_0"}}}},
        {"Clip1/m6", 2, {{"a1", {"m6_2"}}}},
        {"Clip1/m6/m6_1", 3, {{"a3", {"obj17_0"}}}},
        {"Clip1/m6/m6_2", 2, {{"a2", {"obj17_0"}}}},
        {"Clip1/m7", 2, {{"a1", {"m7_2"}}}},
        {"Clip1/m7/m7_1", 4, {{"a4", {"obj10_0"}}}},
        {"Clip1/m7/m7_2", 3, {{"a3", {"obj10_0"}}}},

        // room view a2
        {"Clip2/m8", 2, {{"a1", {"m8_2"}}}},
        {"Clip2/m8/m8_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj2_0"}}}},
        {"Clip2/m8/m8_2", 2, {{"a2", {"obj2_0"}}}},
        {"Clip2/m9", 2, {{"a1", {"m9_2"}}}},
        {"Clip2/m9/m9_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 4)}, {"a4", {"obj6_0"}}}},
        {"Clip2/m9/m9_2", 2, {{"a2", {"obj6_0"}}}},
        {"Clip2/m10", 2, {}},
        {"Clip2/m10/m10_1", 2, {{"a1", {"clickmc"}}}},
        {"Clip2/m11", 2, {{"a1", {"m11_2"}}}},
        {"Clip2/m11/m11_1", 3, {}},
        {"Clip2/m11/m11_2", 2, {}},
        {"Clip2/m12", 2, {{"a1", {"m12_2"}}}},
        {"Clip2/m12/m12_1", 3, {}},
        {"Clip2/m12/m12_2", 3, {}},
        {"Clip2/m24", 3, {}},

        // room view a3
        {"Clip3/m13", 2, {{"a1", {"m13_2"}}}},
        {"Clip3/m13/m13_1", 3, {{"a3", {"obj15_1"}}}},
        {"Clip3/m13/m13_2", 2, {{"a2", {"obj15_1"}}}},
        {"Clip3/m14", 2, {{"a1", {"m14_2"}}}},
        {"Clip3/m14/m14_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2"}}, {"a4", {"obj8_0"}}}},
        {"Clip3/m14/m14_2", 2, {{"a2", {"obj8_0"}}}},
        {"Clip3/m15", 2, {{"a1", {"m15_2"}}}},
        {"Clip3/m15/m15_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 23)}, {"a4", {"obj4_0"}}}},
        {"Clip3/m15/m15_2", 2, {{"a2", {"obj4_0"}}}},
        {"Clip3/m16", 2, {{"a1", {"m16_2"}}}},
        {"Clip3/m16/m16_1", 1, {{"a1", {"obj15_2"}}}},
        {"Clip3/m16/m16_2", 2, {}},
        {"Clip3/m17", 2, {{"a1", {"m17_2"}}}},
        {"Clip3/m17/m17_1", 1, {{"a1", {"obj14_0"}}}},
        {"Clip3/m17/m17_2", 2, {}},
        {"Clip3/m18", 2, {{"a1", {"m18_2"}}}},
        {"Clip3/m18/m18_1", 3, {}},
        {"Clip3/m18/m18_2", 4, {}},
        {"Clip3/m25", 4, {}},

        // room view a4
        {"Clip4/m19", 2, {{"a1", {"m19_2"}}}},
        {"Clip4/m19/m19_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj16_0"}}}},
        {"Clip4/m19/m19_2", 2, {}},
        {"Clip4/m20", 2, {{"a1", {"m20_2"}}}},
        {"Clip4/m20/m20_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 4)}, {"a4", {"obj9_0"}}}},
        {"Clip4/m20/m20_2", 2, {{"a2", {"obj9_0"}}}},
        {"Clip4/m21", 2, {{"a1", {"m21_2"}}}},
        {"Clip4/m21/m21_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 8)}, {"a4", {"obj20_0"}}}},
        {"Clip4/m21/m21_2", 2, {{"a2", {"obj20_0"}}}},
        {"Clip4/m22", 2, {{"a1", {"m22_2"}}}},
        {"Clip4/m22/m22_1", 3, {}},
        {"Clip4/m22/m22_2", 2, {}},
        {"Clip4/m23", 2, {{"a1", {"m23_2"}}}},
        {"Clip4/m23/m23_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3"}}, {"a4", {"obj21_0"}}}},
        {"Clip4/m23/m23_2", 2, {{"a2", {"obj21_0"}}}},

        // the inspection window's entries
        {"IN_WIN_PAN/in_1", 2, {{"a1", {"clickmc"}}, {"a2", {"obj5_0"}}}},
        {"IN_WIN_PAN/in_2", 1, {}},
        {"IN_WIN_PAN/in_3", 2, {{"a1", {"clickmc"}}, {"a2", {"obj11_0"}}}},
        {"IN_WIN_PAN/in_4", 3, {{"a3", {"obj12_0"}}}},
        {"IN_WIN_PAN/in_5", 3, {{"a3", {"obj19_0"}}}},
        {"IN_WIN_PAN/in_6", 2, {{"a1", {"clickmc"}}}},
    };
    // Returning a reference is sound because the table is static and outlives the call. It is
    // const as well, so the callers that share it cannot change it for one another.
    return clips;
}
