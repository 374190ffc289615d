// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's units table: its file is the roster `--matchups` reads, its matrix
// the table `--matchups` writes, and an edit recomputes the unit's row and column
// to what a fresh table computes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "battle/unit1.h"
#include "frame/batch/batch_run.h"
#include "frame/batch/matchup_run.h"
#include "frame/table/units_table.h"
#include "frame/testing/temp_folder.h"

namespace calc {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Checks the matchup matrix in three ways: single cells against fights worked out by hand, its CSV
// against what RunMatchups writes for the same file, and edited tables against freshly opened
// ones. The edit tests compare tables built with different thread counts, so they also cover how
// the recompute is shared out. The rest covers refused files, failed units and the way units pass
// to and from the window's two slots.
const ProgramInfo kBattle{.executable = "battlecalc",
                          .createForm = [] { return std::make_unique<battle::TForm1>(); },
                          .applicationTitle = "Battle Calculator"};

// Numbers small enough to check by hand: a shot comes at each reload and does damage times hit
// chance, against shields plus hull. The Frigate needs 200 / 50 = 4 shots of 5 s for the Gunboat,
// 20 s; the Gunboat needs 300 / 100 = 3 shots of 10 s in return, 30 s.
const std::string kRoster =
    "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
    "Gunboat,100,10,1,150,50\nFrigate,50,5,1,200,100\nCorvette,30,2,0.8,120,0\n";

class MatchupMatrixTest : public testkit::TempFolderTest {
protected:
    // What `--matchups` writes for a file.
    std::string Matchups(const std::string& path) const {
        BatchRequest request;
        request.input = path;
        std::ostringstream out;
        RunMatchups(kBattle, request, out, {}, 2);
        return out.str();
    }

    // The fixture is built anew for each test, so edits in one do not reach another.
    UnitsTable table{kBattle, ".", 2};
};

TEST_F(MatchupMatrixTest, TellsWhoWinsAndWhenWithTheRatioOfTheTimesToKill) {
    table.Open(Write("units.csv", kRoster));
    const MatchupMatrix& matrix = *table.Matrix();
    ASSERT_EQ(matrix.Size(), 3U);
    // A unit does not fight itself: the diagonal gives null, so only cells off it may be
    // dereferenced.
    EXPECT_EQ(matrix.Cell(1, 1), nullptr);
    // Gunboat against the Frigate: destroyed at 20 s; it needed 30, the Frigate 20.
    const MatchupCell& lost = *matrix.Cell(0, 1);
    EXPECT_EQ(lost.winner, Winner::Column);
    EXPECT_EQ(MatchupMatrix::CellText(lost), "loses 20 s");
    // The row unit's time to kill over the column unit's: 30 / 20.
    EXPECT_EQ(matrix.RatioText(lost), "1.5");
    // The Corvette destroys the Gunboat at 18 s, two before it would have been.
    const MatchupCell& won = *matrix.Cell(2, 0);
    // 30 damage at 0.8 counts as 24 a shot, so the Gunboat's 200 takes 9 shots of 2 s, 18 s. The
    // Gunboat needs 2 shots of 10 s for the Corvette's 120, 20 s, and 18 / 20 is 0.9.
    EXPECT_EQ(MatchupMatrix::CellText(won), "wins 18 s");
    EXPECT_EQ(matrix.RatioText(won), "0.9");
    EXPECT_GT(MatchupMatrix::CellColor(won).blue, MatchupMatrix::CellColor(won).red);
}

TEST_F(MatchupMatrixTest, CellsWhereOneOrNeitherCanKill) {
    table.Open(Write("units.csv", "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull\n"
                                  "Gun,10,1,1,100\nTarget,0,1,1,100\nRock,0,1,1,50\n"));
    const MatchupMatrix& matrix = *table.Matrix();
    // Gun needs 100 / 10 = 10 shots of 1 s, while Target does no damage and has an infinite time
    // to kill. The ratio is therefore 0 from Gun's side and infinity from Target's.
    EXPECT_EQ(MatchupMatrix::CellText(*matrix.Cell(0, 1)), "wins 10 s");
    EXPECT_EQ(matrix.Cell(0, 1)->ratio, 0.0);
    EXPECT_EQ(matrix.Cell(1, 0)->winner, Winner::Column);
    EXPECT_EQ(matrix.Cell(1, 0)->ratio, std::numeric_limits<double>::infinity());
    EXPECT_EQ(MatchupMatrix::CellText(*matrix.Cell(1, 2)), "neither");
    // With no kill on either side there is no ratio to take, and its text is empty instead of a
    // number.
    EXPECT_EQ(matrix.Cell(1, 2)->ratio, std::nullopt);
    EXPECT_EQ(matrix.RatioText(*matrix.Cell(1, 2)), "");
}

TEST_F(MatchupMatrixTest, ExportAndSavedFileAreWhatMatchupsWrites) {
    table.Open(Write("units.csv", kRoster));
    // Columns are counted over the program's inputs, not the six in the file, hence an index as
    // high as 37.
    table.SetCell(2, 37, "400");  // the Corvette's hull: its row and column only
    // After the edit in place, the matrix has to grow, shrink and grow again and still hold the
    // right battles.
    table.Duplicate(0);
    table.Delete({2});
    table.Add();
    table.Save(Path("saved.csv"));
    // Compares the matrix edited in memory with a run over the file saved from it, so saving and
    // recomputing must both be right.
    EXPECT_EQ(table.MatrixCsv(), Matchups(Path("saved.csv")));

    // The edited matrix holds what a table opened afresh computes.
    UnitsTable fresh(kBattle, ".", 1);
    fresh.Open(Path("saved.csv"));
    ASSERT_EQ(fresh.Matrix()->Size(), table.Matrix()->Size());
    EXPECT_EQ(fresh.MatrixCsv(), table.MatrixCsv());
}

// Enough units that every thread takes part in each edit's row and column (58
// battles), edited many times: the threads
// that wait between edits must compute each recompute whole, as one thread does.
TEST_F(MatchupMatrixTest, ManyEditsOnSeveralThreadsMatchOneThread) {
    // Takes the header line alone, with its newline.
    std::string roster = kRoster.substr(0, kRoster.find('\n') + 1);
    for (int unit = 0; unit < 30; ++unit) {
        // Spreads the values so that the units differ: unit 5 becomes "U5,55,2,0.9,165,20".
        roster += "U" + std::to_string(unit) + "," + std::to_string(20 + 7 * unit) + "," +
                  std::to_string(1 + unit % 4) + ",0.9," + std::to_string(100 + 13 * unit) + ",20\n";
    }
    UnitsTable several(kBattle, ".", 3);
    several.Open(Write("units.csv", roster));
    std::size_t hull = 0;
    // Finds the column by name; the loop has no bound and relies on the column being there.
    while (several.ColumnName(hull) != "hull") {
        ++hull;
    }
    // Touches each of the 30 rows once, with hulls from 90 to 409.
    for (int edit = 0; edit < 30; ++edit) {
        several.SetCell(static_cast<std::size_t>(edit % 30), hull, std::to_string(90 + 11 * edit));
    }
    several.Save(Path("edited.csv"));
    UnitsTable one(kBattle, ".", 1);
    one.Open(Path("edited.csv"));
    EXPECT_EQ(several.MatrixCsv(), one.MatrixCsv());
    EXPECT_EQ(several.MatrixCsv(), Matchups(Path("edited.csv")));
}

TEST_F(MatchupMatrixTest, NoneOrOneUnitHasNoBattles) {
    for (const std::string& units : {std::string(), std::string("Solo,1,1,1,1,1\n")}) {
        const std::string path = Write("units.csv", kRoster.substr(0, kRoster.find('\n') + 1) + units);
        table.Open(path);
        // Size counts units, not battles: a lone unit gives 1, yet the CSV below is only its
        // header.
        EXPECT_EQ(table.Matrix()->Size(), table.RowCount());
        EXPECT_EQ(table.MatrixCsv(), Matchups(path));
        EXPECT_EQ(table.MatrixCsv(), "unit1,unit2,unit1.shields_down,unit1.destroyed,unit2.shields_down,"
                                     "unit2.destroyed,unit1.time_to_kill,unit2.time_to_kill,error\n");
    }
}

TEST_F(MatchupMatrixTest, RefusesWhatMatchupsRefuses) {
    const struct {
        std::string bytes;
        std::string message;
    } cases[] = {
        {"name,hul\nA,1\n", "did you mean 'hull'"},
        {"name,unit1.hull\nA,1\n", "without 'unit1.'"},
        {"name,hull\nA,1\nB,\n", "line 3: the cell for 'hull' is empty"},
        {"name,hull\nA,1\nA,2\n", "line 3: the name 'A' is on line 2 too"},
        {"hull\n1\n", "no 'name' column"},
    };
    for (const auto& c : cases) {
        // The inner catch checks the message and throws again, so that EXPECT_THROW still sees the
        // exception and its type.
        EXPECT_THROW(
            {
                try {
                    table.Open(Write("units.csv", c.bytes));
                } catch (const BatchUsageError& error) {
                    EXPECT_THAT(error.what(), HasSubstr(c.message));
                    throw;
                }
            },
            BatchUsageError);
    }
}

TEST_F(MatchupMatrixTest, AFailedUnitFailsItsRowAndItsBattles) {
    table.Open(Write("units.csv", kRoster));
    table.SetCell(1, 3, "x");  // the Frigate's first hit chance
    EXPECT_THAT(table.Error(1), HasSubstr("'x'"));
    EXPECT_EQ(table.Error(0), "");
    // The Frigate is the column unit here and the row unit in the next check: its failure must
    // reach both sides.
    EXPECT_EQ(table.Matrix()->Cell(0, 1)->winner, Winner::Failed);
    EXPECT_EQ(table.Matrix()->Cell(1, 2)->winner, Winner::Failed);
    EXPECT_EQ(MatchupMatrix::CellText(*table.Matrix()->Cell(1, 2)), "error");
    // Gunboat against Corvette does not involve the Frigate, so it must still have a real outcome.
    EXPECT_NE(table.Matrix()->Cell(0, 2)->winner, Winner::Failed);
    table.Undo();
    // Undo has to bring back the battles as well as the cell: the Gunboat loses to the Frigate
    // again.
    EXPECT_EQ(table.Matrix()->Cell(0, 1)->winner, Winner::Column);
}

TEST_F(MatchupMatrixTest, SlotsChooseWhereAUnitGoesInTheWindow) {
    table.Open(Write("units.csv", kRoster));
    const FieldSnapshot second = table.WindowTexts(1, 2);
    EXPECT_EQ(second.front(), (std::pair<std::string, std::string>{"unit2.weapon1.damage", "50"}));
    // Row 2 goes to slot 1 and row 0 to slot 2, so the snapshot holds each input twice, once per
    // prefix.
    const FieldSnapshot battle = table.BattleTexts(2, 0);
    EXPECT_EQ(battle.size(), 2 * table.Columns().inputKeys.size());
    EXPECT_THAT(battle, ::testing::Contains(std::pair<std::string, std::string>{"unit1.hull", "120"}));
    EXPECT_THAT(battle, ::testing::Contains(std::pair<std::string, std::string>{"unit2.hull", "150"}));

    // A round trip: the battle is put into a real form and slot 2 is read back as a new row, which
    // must match the Gunboat in each input.
    const std::unique_ptr<TForm> window = kBattle.createForm();
    ApplyFieldSnapshot(*window, battle);
    const std::size_t row = table.AddFromWindow(*window, 2);
    EXPECT_EQ(table.Unit(row).texts, table.Unit(0).texts);  // slot 2 held the Gunboat
    // The new row gets a name of its own, not the Gunboat's.
    EXPECT_EQ(table.Cell(row, 0), "Unit 1");
}

}  // namespace
}  // namespace calc
