// SPDX-License-Identifier: GPL-3.0-or-later
// A units table on a small calculator: its file as a batch run reads it, live
// rows, edits with undo, and the window's texts in and out.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "frame/batch/batch_run.h"
#include "frame/table/units_table.h"
#include "frame/testing/box_texts.h"
#include "frame/testing/multiplier.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using testkit::ConvertErrorText;
using testkit::MultiplierProgram;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives a units table through small CSV files written to a temporary folder, then compares cells,
// messages and saved bytes with exact texts. The program under test multiplies a number by a
// factor, so each expected product can be worked out by hand. Most tests share the fixture's
// table, which reads decimals with a point; the separator test builds its own table that reads a
// comma. One test also sends the saved file through a real batch run and expects the table's own
// cells back.
const ProgramInfo kMultiplier = MultiplierProgram();

class UnitsTableTest : public testkit::TempFolderTest {
protected:
    // name, number, factor, a note; results product (the press's), error.
    void OpenTable(const std::string& bytes) { table.Open(Write("units.csv", bytes)); }

    // Reads through Cell, so it returns the shown texts after empty inputs were filled and missing
    // names given, not the raw file cells.
    std::vector<std::string> Column(std::size_t column) const {
        std::vector<std::string> cells;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            cells.push_back(table.Cell(row, column));
        }
        return cells;
    }

    // "NAME=PRODUCT " per row.
    std::string Summary() const {
        // Column 3 is the product only while the opened file has no note column. One note would
        // take index 3 and move the product to 4, so tests with notes index the cells themselves.
        std::string summary;
        for (std::size_t row = 0; row < table.RowCount(); ++row) {
            summary += table.Cell(row, 0) + "=" + table.Cell(row, 3) + " ";
        }
        return summary;
    }

    // GoogleTest builds a new fixture object for each test, so every test starts with an empty
    // table and no undo steps.
    UnitsTable table{kMultiplier};
};

TEST_F(UnitsTableTest, ColumnsAreTheNameTheInputsTheNotesAndTheResults) {
    // The file puts factor before number and the note between them. The table still shows the
    // inputs in the program's order, with the note behind them.
    OpenTable("name,factor,note,number\nA,2,first,3\n");
    std::vector<std::string> names;
    for (std::size_t c = 0; c < table.ColumnCount(); ++c) {
        names.push_back(table.ColumnName(c));
    }
    EXPECT_THAT(names, ElementsAre("name", "number", "factor", "note", "product", "error"));
    EXPECT_EQ(table.KindOf(3), ColumnKind::Note);
    EXPECT_FALSE(table.IsEditable(4));
    std::vector<bool> right;  // the numbers, inputs and results, and nothing else
    for (std::size_t c = 0; c < table.ColumnCount(); ++c) {
        right.push_back(table.AlignsRight(c));
    }
    EXPECT_THAT(right, ElementsAre(false, true, true, false, true, false));
    // 3 times 2; the product sits at column 4 because the note takes column 3.
    EXPECT_EQ(table.Cell(0, 4), "6");
}

TEST_F(UnitsTableTest, SavedFileRunsAsABatchToTheSameResults) {
    // An empty cell is the initial text; a file without names gets some; CRLF and ';' stay.
    OpenTable("number;factor;note\r\n1,5;;x\r\n2;x;\r\n");
    EXPECT_THAT(Column(0), ElementsAre("Unit 1", "Unit 2"));
    EXPECT_THAT(Column(2), ElementsAre("1", "x"));
    const std::string saved = Path("saved.csv");
    table.Save(saved);
    // The empty factor comes back as its initial text 1, while the empty note of the second row
    // stays empty. The name column is added in front, although the file had none.
    EXPECT_EQ(Read(saved), "name;number;factor;note\r\nUnit 1;1,5;1;x\r\nUnit 2;2;x;\r\n");
    EXPECT_FALSE(table.IsModified());

    std::ostringstream batch;
    BatchRequest request;
    request.input = saved;
    RunBatch(kMultiplier, request, batch);
    std::string expected = "name;number;factor;note;product;error\r\n";
    // The expected lines are taken from the table itself, so this checks that both ways of
    // computing agree, failed rows included. They are joined without quoting, so no cell here may
    // hold the delimiter, a quote or a line break.
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        expected += table.Cell(row, 0) + ";" + table.Cell(row, 1) + ";" + table.Cell(row, 2) + ";" +
                    table.Cell(row, 3) + ";" + table.Cell(row, 4) + ";" + table.Cell(row, 5) + "\r\n";
    }
    EXPECT_EQ(batch.str(), expected);
}

TEST_F(UnitsTableTest, RefusesWhatABatchRunRefusesAndKeepsTheTable) {
    OpenTable("name,number\nkept,4\n");
    const struct {
        const char* what;
        std::string bytes;
        std::string message;
    } cases[] = {
        {"a near miss of a key", "name,factr\nA,1\n", "did you mean 'factor'"},
        {"a result column", "name,product\nA,1\n", "product"},
        {"a row with too few cells", "name,number,factor\nA,1,2\nB,1\n", "line 3: the row has 2 cells, the header 3"},
        {"an empty file", "", "is empty"},
    };
    // Each attempt overwrites units.csv on disk, but the table in memory must go on holding the
    // row opened before the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            OpenTable(c.bytes);
            ADD_FAILURE() << "opened";
        } catch (const BatchUsageError& error) {
            EXPECT_THAT(error.what(), HasSubstr(c.message));
            EXPECT_THAT(error.what(), HasSubstr("units.csv"));
        }
        EXPECT_THAT(Column(0), ElementsAre("kept"));
    }
}

TEST_F(UnitsTableTest, NoUnitsSavesTheHeaderOnly) {
    OpenTable("name,number,factor\n");
    EXPECT_EQ(table.RowCount(), 0U);
    table.Save(Path("empty.csv"));
    EXPECT_EQ(Read(Path("empty.csv")), "name,number,factor\n");
}

TEST_F(UnitsTableTest, AFailedRowCarriesItsErrorInPlaceUntilMended) {
    OpenTable("name,number,factor\nA,2,3\n");
    // An empty return means the edit was accepted. A text that cannot be computed is not refused;
    // the row takes it and shows the failure.
    EXPECT_EQ(table.SetCell(0, 2, "x"), "");
    EXPECT_EQ(table.Cell(0, 3), "");
    EXPECT_EQ(table.Error(0), "Multiplier: " + ConvertErrorText("x"));
    table.SetCell(0, 2, "");  // back to the initial text
    EXPECT_EQ(table.Cell(0, 2), "1");
    EXPECT_EQ(table.Cell(0, 3), "2");
    EXPECT_EQ(table.Error(0), "");
}

TEST_F(UnitsTableTest, SaysWhenEveryUnitFailedOnTheOtherDecimalSeparator) {
    UnitsTable comma(kMultiplier, ",");
    // Both rows hold a decimal point, 1.5 in A and 0.5 in B, so neither can be computed under a
    // comma.
    comma.Open(Write("dots.csv", "name;number;factor\nA;1.5;2\nB;2;0.5\n"));
    EXPECT_EQ(comma.SeparatorOfFailures(), ".");
    EXPECT_EQ(comma.OpenedSummary(), "Every unit failed: its numbers are written with '.', and this window reads ','");
    comma.SetCell(0, 1, "x");  // fails for another reason
    EXPECT_EQ(comma.SeparatorOfFailures(), "");
    // Row A now gives 1,5 times 2 = 3, while B still fails on its point. One row that runs is
    // enough to end the advice about separators.
    comma.SetCell(0, 1, "1,5");
    EXPECT_EQ(comma.Cell(0, 3), "3");
    EXPECT_EQ(comma.SeparatorOfFailures(), "");
    EXPECT_EQ(comma.OpenedSummary(), "2 units");
    comma.Open(Write("one.csv", "name;number;factor\nA;1,5;2\n"));
    EXPECT_EQ(comma.OpenedSummary(), "1 unit");
    comma.Clear();
    EXPECT_EQ(comma.RowCount(), 0U);
    EXPECT_FALSE(comma.CanUndo());
    EXPECT_EQ(comma.Path(), "");
    EXPECT_EQ(comma.SeparatorOfFailures(), "");
}

TEST_F(UnitsTableTest, RefusedEditsLeaveNoStep) {
    OpenTable("name,number,factor\nA,2,3\nB,1,1\n");
    // The message counts rows from one, so index 0 is called row 1.
    EXPECT_THAT(table.SetCell(1, 0, "A"), HasSubstr("taken by row 1"));
    EXPECT_THAT(table.SetCell(1, 0, ""), HasSubstr("needs a name"));
    EXPECT_THAT(table.SetCell(1, 3, "9"), HasSubstr("result"));
    EXPECT_EQ(table.SetCell(1, 1, "1"), "");  // the same text
    EXPECT_FALSE(table.CanUndo());
}

TEST_F(UnitsTableTest, UndoAndRedoTakeEachStepBackAndForth) {
    OpenTable("name,number,factor\nA,2,3\nB,4,5\nC,6,7\n");
    const std::string opened = Summary();
    table.SetCell(1, 1, "10");
    const std::size_t added = table.Add();
    EXPECT_EQ(table.Cell(added, 0), "Unit 1");
    const std::size_t copy = table.Duplicate(0);
    EXPECT_EQ(table.Cell(copy, 0), "A copy");
    EXPECT_EQ(table.Duplicate(0), 1U);
    EXPECT_EQ(table.Cell(1, 0), "A copy 1");
    // The rows are now A, A copy 1, A copy, B, C, Unit 1. Row 2 is given twice but deleted once,
    // so A copy and A go, and the label counts 2 units.
    table.Delete({2, 0, 2});
    const std::string last = Summary();
    EXPECT_EQ(last, "A copy 1=6 B=50 C=42 Unit 1=0 ");
    EXPECT_EQ(table.UndoLabel(), "Delete 2 units");

    std::vector<std::string> back;
    // Five steps lie on the stack: one edit, one add, two duplicates and one delete. The first
    // summary collected is therefore the state just before the delete.
    while (table.CanUndo()) {
        table.Undo();
        back.push_back(Summary());
    }
    EXPECT_EQ(back.back(), opened);
    EXPECT_EQ(back[0], "A=6 A copy 1=6 A copy=6 B=50 C=42 Unit 1=0 ");
    while (table.Redo()) {
    }
    EXPECT_EQ(Summary(), last);
    table.SetCell(0, 1, "7");
    EXPECT_FALSE(table.CanRedo());  // a new step drops the undone ones
}

TEST_F(UnitsTableTest, WindowTextsGoOutAndComeBackByKey) {
    OpenTable("name,number,factor\nA,2,3\n");
    EXPECT_THAT(table.WindowTexts(0), ElementsAre(std::pair<std::string, std::string>{"number", "2"},
                                                  std::pair<std::string, std::string>{"factor", "3"}));
    const std::unique_ptr<TForm> window = kMultiplier.createForm();
    window->Field("number").SetText("8");
    // Factor was not touched in the window and keeps its initial 1, so the new row gives 8 times 1
    // = 8.
    const std::size_t row = table.AddFromWindow(*window);
    EXPECT_EQ(table.Cell(row, 1), "8");
    EXPECT_EQ(table.Cell(row, 3), "8");
}

}  // namespace
}  // namespace calc
