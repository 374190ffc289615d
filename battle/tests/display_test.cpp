// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "battle/display.h"

namespace calc::battle {
namespace {

// Feeds a table of battle times through ShownTimes and compares the four returned fields with the
// expected ones. In every row a shown time is either the input time unchanged or 0, so the table
// pins down which times get hidden.
struct DisplayCase {
    const char* name;
    BattleTimes times;
    BattleTimes shown;  // 0 shows "---"
};

// With {0.5, 20, 100, 120} unit 1 is destroyed at 20, so unit 2's 100 and 120 both become 0;
// shields falling at exactly 20 stay. Equal shield times are the exception: both 50s stay although
// unit 1 is destroyed at 10.
TEST(ShownTimes, WhoIsDestroyedFirstAndWhoseShieldsFallInTime) {
    // Fields in order: unit 1 shields (Edit77), unit 1 destroyed (Edit78),
    // unit 2 shields (Edit79), unit 2 destroyed (Edit80).
    const DisplayCase cases[] = {
        {"nothing happens", {0, 0, 0, 0}, {0, 0, 0, 0}},
        {"unit 1 destroyed first", {0.5, 20, 0.5, 30}, {0.5, 20, 0.5, 0}},
        {"unit 2 destroyed first", {7, 30, 0.5, 20}, {7, 0, 0.5, 20}},
        {"destruction tie", {3, 10, 4, 10}, {3, 10, 4, 10}},
        {"shields later than the other's destruction", {0.5, 20, 100, 120}, {0.5, 20, 0, 0}},
        {"shields with the other's destruction", {0.5, 20, 20, 120}, {0.5, 20, 20, 0}},
        {"equal shield times are both shown", {50, 10, 50, 12}, {50, 10, 50, 0}},
        // "Never" (0) is later than any time: the one who is destroyed shows it.
        {"unit 1 unarmed", {3, 8, 0, 0}, {3, 8, 0, 0}},
        {"unit 2 unarmed", {0, 0, 3, 8}, {0, 0, 3, 8}},
        {"unit 1 unarmed, its shields never down", {0, 8, 0, 0}, {0, 8, 0, 0}},
        {"unit 1 without hit points", {2, 0, 5, 30}, {2, 0, 5, 30}},
        {"unit 2 without hit points", {2, 9, 5, 0}, {2, 9, 5, 0}},
        {"shields never down beside a destruction", {0, 8, 4, 12}, {0, 8, 4, 0}},
    };
    for (const DisplayCase& row : cases) {
        // All rows share the same checks, so the name tells which one failed.
        SCOPED_TRACE(row.name);
        const BattleTimes shown = ShownTimes(row.times);
        // Exact comparison suits these values, since no row expects a newly computed time.
        EXPECT_EQ(shown.unit1ShieldsDown, row.shown.unit1ShieldsDown);
        EXPECT_EQ(shown.unit1Destroyed, row.shown.unit1Destroyed);
        EXPECT_EQ(shown.unit2ShieldsDown, row.shown.unit2ShieldsDown);
        EXPECT_EQ(shown.unit2Destroyed, row.shown.unit2Destroyed);
    }
}

}  // namespace
}  // namespace calc::battle
