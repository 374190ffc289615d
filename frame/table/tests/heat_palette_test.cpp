// SPDX-License-Identifier: GPL-3.0-or-later
// The matrix's heat: neutral at even, blue for the row unit's advantage, red for
// the column unit's, full at 4 times, grey when neither can kill; text that reads.
#include <gtest/gtest.h>

#include <limits>

#include "frame/table/heat_palette.h"

namespace calc {
namespace {

TEST(HeatPalette, LeansTowardTheFasterKiller) {
    const Rgb even = HeatColor(1.0);
    EXPECT_EQ(even.red, even.green + 2);  // the light neutral
    const Rgb rowAhead = HeatColor(0.5);
    const Rgb columnAhead = HeatColor(2.0);
    EXPECT_GT(rowAhead.blue, rowAhead.red);
    EXPECT_GT(columnAhead.red, columnAhead.blue);
    EXPECT_EQ(HeatColor(0.25), HeatColor(0.0));  // full strength at 4 times, and beyond
    EXPECT_EQ(HeatColor(0.1), HeatColor(0.0));
    EXPECT_EQ(HeatColor(4.0), HeatColor(std::numeric_limits<double>::infinity()));
    EXPECT_NE(HeatColor(0.5), HeatColor(0.25));
    EXPECT_EQ(HeatColor(std::nullopt), HeatColor(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NE(HeatColor(std::nullopt), even);
}

TEST(HeatPalette, TextContrastsWithItsBackground) {
    const Rgb kBlack = RgbOf(0x000000);
    const Rgb kWhite = RgbOf(0xFFFFFF);
    const struct {
        Rgb background;
        Rgb text;
    } cases[] = {
        {RgbOf(0xFFFFFF), kBlack}, {RgbOf(0x000000), kWhite}, {RgbOf(0x000080), kWhite},
        {RgbOf(0xFFFF00), kBlack}, {RgbOf(0x808080), kBlack}, {RgbOf(0x646464), kWhite},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TextColorOn(c.background), c.text) << int(c.background.red) << "," << int(c.background.green);
    }
    // Every heat is mid-light: dark text reads on all of them.
    for (const double ratio : {0.0, 0.5, 1.0, 2.0, 1e9}) {
        EXPECT_EQ(TextColorOn(HeatColor(ratio)), kBlack) << ratio;
    }
}

}  // namespace
}  // namespace calc
