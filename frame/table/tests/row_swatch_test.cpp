// SPDX-License-Identifier: GPL-3.0-or-later
// colorcalc's table: a row's swatch is the colour its 0-1 results stand for.
#include <gtest/gtest.h>

#include "color/unit1.h"
#include "frame/table/row_swatch.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

// Runs the colour program from file to swatch: 0-255 inputs become 0-1 results, which must turn
// back into the colour they came from. A program without those results must report no swatches.
const ProgramInfo kColor{.executable = "colorcalc", .createForm = [] { return std::make_unique<color::TForm1>(); }};

TEST(RowSwatch, IsTheColourOfTheRowsResults) {
    const testkit::TempFolder folder;
    UnitsTable table(kColor);
    // Depends on the program's result keys alone, so it already holds before a file is opened.
    ASSERT_TRUE(HasSwatches(table));
    EXPECT_EQ(table.Columns().inputKeys, (std::vector<std::string>{"rgb255.red", "rgb255.green", "rgb255.blue"}));
    table.Open(folder.Write("colours.csv", "name,rgb255.red,rgb255.green,rgb255.blue\n"
                                           "orange,255,128,0\nblack,0,0,0\nbroken,x,0,0\n"));
    // The 128 becomes about 0.502 as a result and has to round back to 0x80. In the last row "x"
    // is no number, so the row fails and has no colour.
    EXPECT_EQ(RowSwatch(table, 0), RgbOf(0xFF8000));
    EXPECT_EQ(RowSwatch(table, 1), RgbOf(0x000000));
    EXPECT_EQ(RowSwatch(table, 2), std::nullopt);
}

TEST(RowSwatch, AProgramWithoutColourResultsHasNone) {
    const UnitsTable table(testkit::MultiplierProgram());
    EXPECT_FALSE(HasSwatches(table));
}

}  // namespace
}  // namespace calc
