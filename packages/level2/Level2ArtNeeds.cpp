// What Level 2's own room views and window look up in its art beyond what its tables name
// (LevelArtNeeds.h): per clip, the labels its handlers bind and go to and the children they
// find on them. The game refuses art that lacks any of them when the art is loaded.
#include "Level2.h"
#include "LevelArtNeeds.h"

// Builds one read-only table that ties each clip path of the level to the labels and children its
// handlers rely on. A row holds the path, the number of labels counted from "a1", and the children
// looked up at particular labels. In room views a3 and a4 and in the window, that number equals
// the count of handlers given to bindHotspot, openScene or OPEN_ENTRY for the clip, so adding or
// dropping a handler there means changing its row as well. A new tap target, wheel or item picture
// likewise needs its name under the label where the handler looks for it.
const ScriptArt& Level2::SCRIPT_ART() {
    // Built once, on the first call, and shared by later ones. As an example of a row,
    // "Clip3/m17/m17_1" has 4 because openScene(17) passes four handlers, for "a1" to "a4". Its
    // "a1" names clickmc, the panel that waits for a tap, "a2" names the two buttons c1 and c2,
    // and "a4" names obj15_0 because rest offers item 15 there. "a3" has no entry, as its handler
    // only locks input and closes the close-up. An empty list, as for "Clip4/m27", still demands
    // the five labels.
    static const ScriptArt clips{
        // room view a1
        {"Clip1/m1", 4, {{"a3", {"obj1_0"}}}},
        {"Clip1/m1/m1_1", 5, {{"a5", {"obj1_0"}}}},
        {"Clip1/m2", 3, {{"a3", {"obj3_0"}}}},
        {"Clip1/m2/m2_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj3_0"}}}},
        {"Clip1/m3", 3, {}},
        {"Clip1/m3/m3_1", 3, {}},
        {"Clip1/m4", 4, {}},
        {"Clip1/m4/m4_1", 5, {}},
        {"Clip1/m5", 4, {{"a3", {"obj5_0"}}, {"a4", {"obj4_0"}}}},
        {"Clip1/m5/m5_1", 6, {{"a3", {"obj4_0"}}, {"a6", {"obj5_0"}}}},
        {"Clip1/m6", 3, {{"a3", {"obj6_0"}}}},
        {"Clip1/m6/m6_1", 4, {{"a1", {"Click_mc"}}, {"a2", series("c", 20)}, {"a4", {"obj6_0"}}}},
        {"Clip1/m7", 3, {{"a3", {"obj7_0", "obj8_0", "obj9_0"}}}},
        {"Clip1/m7/m7_1", 3, {{"a3", {"obj7_0", "obj8_0", "obj9_0"}}}},
        {"Clip1/m8", 3, {{"a3", {"obj35_0"}}}},
        {"Clip1/m8/m8_1", 3, {{"a1", {"clickmc"}}, {"a3", {"obj35_0"}}}},
        {"Clip1/m33", 3, {{"a3", {"obj36_0"}}}},

        // room view a2
        {"Clip2/m9", 4, {{"a3", {"obj13_0", "obj37_0", "obj38_0"}}}},
        {"Clip2/m9/m9_1",
         8,
         {{"a1", {"clickmc"}},
          {"a3", series("f", 4)},
          {"a4", series("t", 4)},
          {"a5", series("a", 4)},
          {"a6", series("g", 4)},
          {"a8", {"obj13_0", "obj37_0", "obj38_0"}}}},
        {"Clip2/m10", 3, {}},
        {"Clip2/m10/m10_1", 4, {{"a1", {"clickmc"}}, {"a2", series("c", 5)}}},
        {"Clip2/m11", 5, {}},
        {"Clip2/m11/m11_1", 7, {}},
        {"Clip2/m12", 3, {}},
        {"Clip2/m12/m12_1", 3, {}},
        {"Clip2/m13", 3, {{"a3", {"obj11_0"}}}},
        {"Clip2/m13/m13_1", 3, {{"a3", {"obj11_0"}}}},
        {"Clip2/m14", 3, {{"a3", {"obj12_0"}}}},
        {"Clip2/m14/m14_1", 3, {{"a3", {"obj12_0"}}}},
        {"Clip2/m15", 3, {}},
        {"Clip2/m15/m15_1", 3, {}},
        {"Clip2/m34", 3, {{"a3", {"obj10_0"}}}},

        // room view a3
        {"Clip3/m16", 3, {{"a3", {"obj14_0"}}}},
        {"Clip3/m16/m16_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2", "c3"}}, {"a4", {"obj14_0"}}}},
        {"Clip3/m17", 3, {{"a3", {"obj15_0"}}}},
        {"Clip3/m17/m17_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1", "c2"}}, {"a4", {"obj15_0"}}}},
        {"Clip3/m18", 3, {}},
        {"Clip3/m18/m18_1", 1, {{"a1", {"obj16_0"}}}},
        {"Clip3/m19", 3, {{"a3", {"obj17_0"}}}},
        {"Clip3/m19/m19_1", 5, {{"a5", {"obj17_0"}}}},
        {"Clip3/m20", 3, {{"a3", {"obj18_0"}}}},
        {"Clip3/m20/m20_1", 4, {{"a1", {"clickmc"}}, {"a2", {"c1"}}, {"a4", {"obj18_0"}}}},
        {"Clip3/m21", 3, {{"a3", {"obj19_0"}}}},
        {"Clip3/m21/m21_1", 3, {{"a3", {"obj19_0"}}}},
        {"Clip3/m22", 3, {{"a3", {"obj21_0", "obj22_0"}}}},
        {"Clip3/m22/m22_1", 3, {{"a3", {"obj21_0", "obj22_0"}}}},

        // room view a4
        {"Clip4/m23", 3, {{"a3", {"obj23_0"}}}},
        {"Clip4/m23/m23_1", 3, {{"a3", {"obj23_0"}}}},
        {"Clip4/m24", 3, {{"a3", {"obj24_0"}}}},
        {"Clip4/m24/m24_1", 3, {{"a3", {"obj24_0"}}}},
        {"Clip4/m25", 3, {{"a3", {"obj28_0"}}}},
        {"Clip4/m25/m25_1", 3, {{"a3", {"obj28_0"}}}},
        {"Clip4/m26", 3, {{"a3", {"obj25_0"}}}},
        {"Clip4/m26/m26_1", 3, {{"a3", {"obj25_0"}}}},
        {"Clip4/m27", 5, {}},
        {"Clip4/m27/m27_1", 3, {}},
        {"Clip4/m28", 3, {}},
        {"Clip4/m28/m28_1", 3, {{"a1", {"clickmc"}}}},

        // the inspection window's entries
        {"IN_WIN_PAN/in_1", 5, {{"a1", {"clickmc"}}, {"a5", {"obj30_0"}}}},
        {"IN_WIN_PAN/in_2", 3, {{"a3", {"obj33_0"}}}},
        {"IN_WIN_PAN/in_3", 3, {{"a1", {"clickmc"}}}},
        {"IN_WIN_PAN/in_4", 3, {{"a3", {"obj34_0"}}}},
        {"IN_WIN_PAN/in_5", 1, {}},
        {"IN_WIN_PAN/in_6", 5, {{"a1", {"clickmc"}}, {"a5", {"obj31_0"}}}},
        {"IN_WIN_PAN/in_7", 5, {{"a1", {"clickmc"}}, {"a5", {"obj32_0"}}}},
    };
    // The reference stays valid after the return only because the table is static; an automatic
    // variable would leave the caller with a dangling one.
    return clips;
}
