// What Level 1's own room views and window look up in its art beyond what its tables name
// (LevelArtNeeds.h): per clip, the labels its handlers bind and go to and the children they
// find on them. The game refuses art that lacks any of them when the art is loaded.
#include "Level1.h"
#include "LevelArtNeeds.h"

// Builds one constant table on the first call and hands out the same table afterwards. Each row
// holds a clip path, a number and, per label, the child names looked up there. For the window
// entries that number equals the handlers passed to OPEN_ENTRY: in_3 has 9, its handlers 3 and 5
// wait for taps at "a3" and "a5", where the row names clickmc, and handler 9 rests at "a9"
// offering item 29, hence obj29_0. An empty list, as for in_4, names no children. The Clip2 row
// has 0 and an empty label, so its children belong to no label. A handler that gains a label or
// child needs its row changed too.
const ScriptArt& Level1::SCRIPT_ART() {
    static const ScriptArt clips{
        // room view a1
        {"Clip1/m1", 4, {{"a3", {"obj1_0"}}}},
        {"Clip1/m1/m1_1", 5, {{"a3", {"c1", "c2", "c3"}}, {"a5", {"obj1_0"}}}},
        {"Clip1/m2", 3, {{"a3", {"obj4_0"}}}},
        {"Clip1/m2/m2_1", 3, {{"a3", {"obj4_0"}}}},
        {"Clip1/m3", 3, {{"a3", {"obj5_0"}}}},
        {"Clip1/m3/m3_1", 3, {{"a3", {"obj5_0"}}}},
        {"Clip1/m4", 3, {{"a3", {"obj6_0"}}}},
        {"Clip1/m4/m4_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 10)}, {"a4", {"obj6_0"}}}},
        {"Clip1/m5", 3, {}},
        {"Clip1/m5/m5_1", 1, {{"a1", {"obj7_0"}}}},
        {"Clip1/m6", 4, {{"a1", {"objhit"}}}},
        {"Clip1/m6/m6_1", 5, {{"a3", series("m", 6)}, {"a4", {"m6"}}}},
        {"Clip1/m7", 4, {{"a3", {"obj8_0"}}}},
        {"Clip1/m7/m7_1", 5, {{"a5", {"obj8_0"}}}},
        {"Clip1/m8", 5, {}},
        {"Clip1/m8/m8_1", 7, {}},
        {"Clip1/m9", 4, {{"a3", {"obj10_0"}}}},
        {"Clip1/m9/m9_1", 9, {{"a5", {"clickmc"}}, {"a7", {"clickmc"}}, {"a9", {"obj10_0"}}}},
        {"Clip1/m10", 3, {{"a3", {"obj9_0"}}}},
        {"Clip1/m10/m10_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj9_0"}}}},

        // room view a2
        {"Clip2", 0, {{"", {"fall", "tmc"}}}},
        {"Clip2/fall", 2, {}},
        {"Clip2/m11", 3, {{"a3", {"obj32_0"}}}},
        {"Clip2/m11/m11_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 4)}, {"a4", {"obj32_0"}}}},
        {"Clip2/m12", 3, {{"a1", {"s1", "s2"}}, {"a3", {"obj12_1", "obj12_2"}}}},
        {"Clip2/m12/m12_1", 3, {{"a3", {"obj12_1", "obj12_2"}}}},
        {"Clip2/m13", 3, {{"a3", {"obj11_0"}}}},
        {"Clip2/m13/m13_1", 4, {{"a2", series("m", 5)}, {"a4", {"obj11_0"}}}},
        {"Clip2/m14", 3, {}},
        {"Clip2/m14/m14_1", 3, {{"a1", {"clickmc"}}}},
        {"Clip2/m15", 3, {{"a1", {"s_17", "s_22", "s_23"}}, {"a3", {"obj14_0", "s_17", "s_22", "s_23"}}}},
        {"Clip2/m15/m15_1", 3, {{"a3", {"obj14_0"}}}},
        {"Clip2/m16", 3, {{"a3", {"obj15_1", "obj15_2"}}}},
        {"Clip2/m16/m16_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj15_1", "obj15_2"}}}},
        {"Clip2/m33", 5, {{"a3", {"clickmc"}}, {"a5", {"obj36_0"}}}},
        {"Clip2/tmc", 1, {}},

        // room view a3
        {"Clip3/m17", 3, {{"a3", {"obj17_0"}}}},
        {"Clip3/m17/m17_1", 3, {{"a1", series("c", 14)}, {"a3", {"obj17_0"}}}},
        {"Clip3/m18", 3, {}},
        {"Clip3/m18/m18_1", 1, {{"a1", {"obj18_0"}}}},
        {"Clip3/m19", 3, {}},
        {"Clip3/m19/m19_1", 3, {}},
        {"Clip3/m20", 3, {{"a3", {"obj13_1", "obj13_2"}}}},
        {"Clip3/m20/m20_1", 4, {{"a1", {"Click_mc"}}, {"a2", series("c", 4)}, {"a4", {"obj13_1", "obj13_2"}}}},
        {"Clip3/m21", 3, {{"a3", {"obj20_0"}}}},
        {"Clip3/m21/m21_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj20_0"}}}},
        {"Clip3/m22", 6, {{"a3", {"obj16_0"}}}},
        {"Clip3/m22/m22_1",
         9,
         {{"a1", {"clickmc"}}, {"a3", {"clickmc"}}, {"a5", {"clickmc"}}, {"a7", {"clickmc"}}, {"a9", {"obj16_0"}}}},
        {"Clip3/m23", 3, {{"a3", {"obj19_0"}}}},
        {"Clip3/m23/m23_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 8)}, {"a4", {"obj19_0"}}}},

        // room view a4
        {"Clip4/m24", 2, {}},
        {"Clip4/m24/m24_1", 1, {}},
        {"Clip4/m25", 6, {{"a1", {"wheel"}}, {"a3", {"wheel"}}}},
        {"Clip4/m25/m25_1", 5, {{"a3", series("c", 4)}}},
        {"Clip4/m26", 3, {{"a3", {"obj25_0"}}}},
        {"Clip4/m26/m26_1", 3, {{"a3", {"obj25_0"}}}},
        {"Clip4/m27", 3, {{"a3", {"obj26_0"}}}},
        {"Clip4/m27/m27_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj26_0"}}}},
        {"Clip4/m28", 3, {{"a1", {"s1", "s2"}}, {"a3", {"obj28_0"}}}},
        {"Clip4/m28/m28_1", 4, {{"a2", {"c2", "c3", "d1", "d2", "t2", "t3"}}, {"a4", {"obj28_0"}}}},
        {"Clip4/m29", 3, {{"a1", {"s_16", "s_36"}}, {"a3", {"obj27_0", "s_16", "s_36"}}}},
        {"Clip4/m29/m29_1", 3, {{"a1", {"s_36", "s_16"}}, {"a3", {"obj27_0"}}}},
        {"Clip4/m30", 4, {{"a3", {"obj21_0"}}}},
        {"Clip4/m30/m30_1", 5, {{"a5", {"obj21_0"}}}},
        {"Clip4/m31", 3, {{"a1", {"s1", "s2"}}, {"a3", {"obj22_0", "obj23_0"}}}},
        {"Clip4/m31/m31_1", 3, {{"a3", {"obj22_0", "obj23_0"}}}},
        {"Clip4/m32", 3, {{"a3", {"obj24_0"}}}},
        {"Clip4/m32/m32_1", 3, {{"a3", {"obj24_0"}}}},

        // the inspection window's entries
        {"IN_WIN_PAN/in_1", 3, {{"a3", {"obj35_0"}}}},
        {"IN_WIN_PAN/in_2", 3, {{"a1", {"clickmc"}}, {"a3", {"obj34_0"}}}},
        {"IN_WIN_PAN/in_3", 9, {{"a3", {"clickmc"}}, {"a5", {"clickmc"}}, {"a9", {"obj29_0"}}}},
        {"IN_WIN_PAN/in_4", 3, {}},
    };
    // The table is a function-local static, so the reference stays valid after the return and
    // until static objects are destroyed at program exit; with a plain local it would dangle at
    // once. The language runs the initialiser once, even if two threads make the first call
    // together, and later calls skip straight to this line. Building on first use also spares
    // callers from depending on the order in which globals of other source files are initialised.
    // Being const, the rows cannot be adjusted at run time through this reference, so a change to
    // what a clip must contain belongs in the initialiser above.
    return clips;
}
