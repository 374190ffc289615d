// SPDX-License-Identifier: GPL-3.0-or-later
// The shown order of a units table: numbers by value, texts by characters, and
// "---", empty cells and failed rows last both ways; the filter by any cell.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/table/row_order.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using ::testing::ElementsAre;

class RowOrderTest : public testkit::TempFolderTest {
protected:
    RowOrderTest() {
        // The note column holds what results may: numbers, "---", text, nothing.
        table.Open(Write("units.csv",
                         "name,number,factor,note\n"
                         "a,10,1,---\nb,9,1,12\nc,x,1,\nd,-2,1,1e1\ne,100,1,Zed\nf,0.5,2,abc\n"));
    }

    std::vector<std::string> Names(const RowOrderRequest& request) const {
        std::vector<std::string> names;
        for (const std::size_t row : OrderRows(table, request)) {
            names.push_back(table.Cell(row, 0));
        }
        return names;
    }

    UnitsTable table{testkit::MultiplierProgram()};
};

TEST_F(RowOrderTest, SortsNumbersByValueAndKeepsTheRestLast) {
    constexpr std::size_t kNote = 3;
    constexpr std::size_t kProduct = 4;
    // Row c failed: its product is empty and stays last.
    EXPECT_THAT(Names({kProduct, false, ""}), ElementsAre("d", "f", "b", "a", "e", "c"));
    EXPECT_THAT(Names({kProduct, true, ""}), ElementsAre("e", "a", "b", "f", "d", "c"));
    EXPECT_THAT(Names({kNote, false, ""}), ElementsAre("d", "b", "f", "e", "a", "c"));
    EXPECT_THAT(Names({kNote, true, ""}), ElementsAre("b", "d", "e", "f", "a", "c"));
    EXPECT_THAT(Names({}), ElementsAre("a", "b", "c", "d", "e", "f"));
}

TEST_F(RowOrderTest, FiltersByAnyCellInAnyCase) {
    EXPECT_THAT(Names({std::nullopt, false, "ZE"}), ElementsAre("e"));
    EXPECT_THAT(Names({0, true, "0"}), ElementsAre("f", "e", "a"));
    EXPECT_THAT(Names({std::nullopt, false, "GLEITKOMMA"}), ElementsAre("c"));  // its error
    EXPECT_THAT(Names({std::nullopt, false, "nothing holds this"}), ElementsAre());
}

}  // namespace
}  // namespace calc
