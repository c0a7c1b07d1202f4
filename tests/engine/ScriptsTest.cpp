// The helpers every level's room-view scripts share.
#include <gtest/gtest.h>

#include "LevelScripts.h"

TEST(LevelScripts, NumbersInClipNames) {
    struct Case {
        const char* name;
        int number;
    };
    // A number counts only when letters come first and digits run to the end: "c17" gives 17, but
    // "c1a" and "obj2_0" give 0, as does a bare "c".
    for (Case c : {Case{"c17", 17}, Case{"m5", 5}, Case{"s1", 1}, Case{"c", 0}, Case{"", 0}, Case{"c1a", 0},
                   Case{"obj2_0", 0}, Case{"m10", 10}}) {
        EXPECT_EQ(scripts::numberInName(c.name), c.number) << c.name;
    }
    EXPECT_EQ(scripts::numberInName(pf::ClipPtr{}), 0);
    EXPECT_EQ(scripts::numbered("m", 7), "m7");
    EXPECT_EQ(scripts::numbered("s_", 12), "s_12");
}
