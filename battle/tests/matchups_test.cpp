// SPDX-License-Identifier: GPL-3.0-or-later
// Every matchup of a roster, in process: each row against the battle pressed by
// hand, the order whatever the threads do, the roster's errors, few units, a stop.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "battle/unit1.h"
#include "frame/batch/matchup_run.h"
#include "frame/testing/temp_folder.h"

namespace calc::battle {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// The title matters to the checks below: a press that fails on a bad text reports it as "Battle
// Calculator: ...", and that text ends up in the error cell.
const ProgramInfo kBattle{.executable = "battlecalc",
                          .createForm = [] { return std::make_unique<TForm1>(); },
                          .applicationTitle = "Battle Calculator"};

// Nine columns: the pair's names, six results, then the error, which stays empty for a pair that
// worked. PressedByHand must give its results in this same order.
const std::string kHeader =
    "unit1,unit2,unit1.shields_down,unit1.destroyed,unit2.shields_down,unit2.destroyed,unit1.time_to_kill,"
    "unit2.time_to_kill,error\n";

class Matchups : public testkit::TempFolderTest {
protected:
    // Leaves request.output unset, so the table is read back from the stream. The thread count
    // goes to RunMatchups as given, 0 included.
    std::string Run(const std::string& roster, unsigned threads = 0, const std::string& decimal = ".") {
        BatchRequest request;
        request.input = Write("units.csv", roster);
        request.decimalSeparator = decimal;
        std::ostringstream out;
        summary_ = RunMatchups(kBattle, request, out, {}, threads);
        return out.str();
    }

    // An accepted roster comes back as "no error", so a case that expected a refusal fails with a
    // readable mismatch. Exceptions of other types pass through and fail the test.
    std::string Error(const std::string& roster) {
        try {
            Run(roster);
        } catch (const BatchUsageError& error) {
            return error.what();
        }
        return "no error";
    }

    // Belongs to the latest Run that returned: the next one overwrites it, and one that throws
    // leaves it as it was. Check it before running again.
    BatchSummary summary_;
};

// The pair pressed by hand on a form: one unit's texts in slot 1, the other's in slot 2.
std::vector<std::string> PressedByHand(const std::vector<std::pair<std::string, std::string>>& first,
                                       const std::vector<std::pair<std::string, std::string>>& second) {
    // A fresh form for each pair, so fields that neither list names keep their initial texts, as
    // columns absent from the roster do.
    TForm1 form;
    // Keys come without a slot, so the same unit can stand on either side: "hull" becomes
    // "unit1.hull" here and "unit2.hull" below.
    for (const auto& [key, text] : first) {
        form.Field("unit1." + key).SetText(text);
    }
    for (const auto& [key, text] : second) {
        form.Field("unit2." + key).SetText(text);
    }
    // An empty optional means the press raised no error; without this check, result texts left
    // from before a failed press could pass for answers.
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    // The four field texts exist only after the press, while the two times to kill are not fields
    // and are worked out from the form's inputs when asked.
    return {form.unit1.shieldsDown.Text(), form.unit1.destroyed.Text(), form.unit2.shieldsDown.Text(),
            form.unit2.destroyed.Text(), *DerivedResultText(form, "unit1.time_to_kill"),
            *DerivedResultText(form, "unit2.time_to_kill")};
}

std::string Row(const std::string& a, const std::string& b, const std::vector<std::string>& results) {
    std::string row = a + "," + b;
    for (const std::string& result : results) {
        row += "," + result;
    }
    // The last comma opens the empty error cell: two names, six results and nothing make the
    // header's nine columns.
    return row + ",\n";
}

TEST_F(Matchups, EveryOrderedPairIsTheBattleTheWindowWouldShow) {
    using Unit = std::vector<std::pair<std::string, std::string>>;
    // Columns the file leaves out (hit chance of Weapon 2, everything of Weapon 3 on) keep "0".
    const Unit gunboat{{"weapon1.damage", "100"}, {"weapon1.reload", "10"}, {"weapon1.hit_chance", "1"},
                       {"weapon2.damage", "0"}, {"hull", "150"}, {"shields", "50"}};
    const Unit frigate{{"weapon1.damage", "50"}, {"weapon1.reload", "5"}, {"weapon1.hit_chance", "1"},
                       {"weapon2.damage", "0"}, {"hull", "200"}, {"shields", "100"}};
    const Unit hulk{{"weapon1.damage", "0"}, {"weapon1.reload", "0"}, {"weapon1.hit_chance", "0"},
                    {"weapon2.damage", "7"}, {"hull", "90"}, {"shields", "0"}};  // Weapon 2 never fires
    const std::string out = Run(
        "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,weapon2.damage,hull,shields\n"
        "Gunboat,100,10,1,0,150,50\n"
        "Frigate,50,5,1,0,200,100\n"
        "Hulk,0,0,0,7,90,0\n");
    // Rows follow the roster: the first unit against each other one, then the second, and so on.
    // Both orders of a pair appear, and no unit meets itself, so 3 units give 3 x 2 = 6 rows.
    EXPECT_EQ(out, kHeader + Row("Gunboat", "Frigate", PressedByHand(gunboat, frigate)) +
                       Row("Gunboat", "Hulk", PressedByHand(gunboat, hulk)) +
                       Row("Frigate", "Gunboat", PressedByHand(frigate, gunboat)) +
                       Row("Frigate", "Hulk", PressedByHand(frigate, hulk)) +
                       Row("Hulk", "Gunboat", PressedByHand(hulk, gunboat)) +
                       Row("Hulk", "Frigate", PressedByHand(hulk, frigate)));
    // The Gunboat dies at 20 s and would have killed the Frigate at 30 s; the Hulk kills nobody.
    EXPECT_THAT(out, HasSubstr("Gunboat,Frigate,0.5,20,0.5,---,30,20,\n"));
    // The Hulk has no shields to lose, hence the first "---", and its 90 hull falls to the
    // Gunboat's first shot of 100, which counts from the first half second.
    EXPECT_THAT(out, HasSubstr("Hulk,Gunboat,---,0.5,---,---,---,0.5,\n"));
    EXPECT_EQ(summary_.rows, 6u);
    EXPECT_EQ(summary_.failed, 0u);
}

// Enough units for many blocks of pairs: threads finishing out of order still
// write the pairs in order, and the same bytes as one thread.
TEST_F(Matchups, ManyThreadsWriteWhatOneThreadWrites) {
    std::string roster = "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n";
    for (int i = 1; i <= 30; ++i) {
        // The formulas vary the battles while keeping them valid: reloads run from 1 to 4 s, hull
        // from 980 down to 400, and every third unit has no shields. For i = 3 the row is
        // "u3,30,4,0.75,940,0".
        roster += "u" + std::to_string(i) + "," + std::to_string(10 * i) + "," + std::to_string(1 + i % 4) +
                  ",0.75," + std::to_string(1000 - 20 * i) + "," + std::to_string(i % 3 == 0 ? 0 : 40 * i) + "\n";
    }
    const std::string one = Run(roster, 1);
    const std::string four = Run(roster, 4);
    EXPECT_EQ(four, one);
    EXPECT_EQ(summary_.rows, 30u * 29u);
    // The leading newline ties the match to the start of a row; these are the first and the last
    // pair in roster order.
    EXPECT_THAT(one, HasSubstr("\nu1,u2,"));
    EXPECT_THAT(one, HasSubstr("\nu30,u29,"));
    EXPECT_TRUE(one.ends_with(",\n"));
}

TEST_F(Matchups, ARosterOfNamesAloneMatchesUnitsOfTheInitialTexts) {
    EXPECT_EQ(Run("name\nA\nB\n"), kHeader + "A,B,---,---,---,---,---,---,\nB,A,---,---,---,---,---,---,\n");
}

TEST_F(Matchups, FewerThanTwoUnitsGiveTheHeaderOnly) {
    EXPECT_EQ(Run("name,hull\n"), kHeader);
    EXPECT_EQ(summary_.rows, 0u);
    EXPECT_EQ(Run("name,hull\nSolo,100\n"), kHeader);
    EXPECT_EQ(summary_.rows, 0u);
}

TEST_F(Matchups, ARosterThatCannotBeUsedIsRefusedNamingWhy) {
    const struct {
        const char* what;
        std::string roster;
        std::string error;  // after "'PATH' "
    } cases[] = {
        {"a misspelt key", "name,hul\n", "header column 2: no field named 'hul' (did you mean 'hull'?)"},
        {"a result", "name,destroyed\n", "header column 2: 'destroyed' is a result; a unit gives inputs only"},
        {"a result no field shows", "name,time_to_kill\n",
         "header column 2: 'time_to_kill' is a result; a unit gives inputs only"},
        {"a key with its slot", "name,unit2.hull\n", "header column 2: 'unit2.hull': a unit's keys go without 'unit2.'"},
        {"a column twice", "name,hull,hull\n", "header column 3: 'hull' is named by column 2 too"},
        {"no name column", "hull,shields\n1,2\n", "has no 'name' column; its header must name each unit's name and inputs"},
        {"a row with a missing cell, after a name on two lines", "name,hull,shields\n\"Big\nOne\",1,2\nSmall,1\n",
         "line 4: the row has 2 cells, the header 3"},
        {"an empty cell", "name,hull\nA,1\n\nB,\n", "line 4: the cell for 'hull' is empty"},
        {"an empty name", "hull,name\n1,\n", "line 2: the cell for 'name' is empty"},
        {"a name twice", "name,hull\nA,1\nB,2\nA,3\n", "line 4: the name 'A' is on line 2 too"},
        {"an empty file", "", "is empty: its first row must name the units' columns"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Error(c.roster), "'" + Path("units.csv") + "' " + c.error);
    }
    EXPECT_THAT(Names(), ElementsAre("units.csv"));
}

TEST_F(Matchups, ABadTextFailsEveryPairOfItsUnitNamingThePair) {
    // With a comma as decimal separator the cells are split by ';', so "1,5" stays one cell.
    const std::string out = Run("name;hull;shields\nA;1,5;0\nB;2;0\nC;x;0\n", 2, ",");
    EXPECT_THAT(out, HasSubstr("A;B;"));      // the roster's delimiter, and its comma decimal
    EXPECT_EQ(summary_.rows, 6u);
    // The pairs with C on either side: A-C, B-C, C-A and C-B. They still count among the 6 rows.
    EXPECT_EQ(summary_.failed, 4u);
    ASSERT_FALSE(summary_.firstFailures.empty());
    // Rows count from 1 without the header, so A-B is row 1 and A-C row 2.
    EXPECT_EQ(summary_.firstFailures[0].row, 2u);
    EXPECT_EQ(summary_.firstFailures[0].error, "A against C: Battle Calculator: 'x' ist kein gültiger Gleitkommawert.");
    // A failed pair keeps its row, with six empty result cells before the error. The "A against C:
    // " prefix appears only in the summary, as the row already names both units.
    EXPECT_THAT(out, HasSubstr("\nA;C;;;;;;;Battle Calculator: 'x' ist kein gültiger Gleitkommawert.\n"));
}

TEST_F(Matchups, AStopWritesNoOutputFile) {
    std::string roster = "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull\n";
    for (int i = 1; i <= 60; ++i) {
        roster += "u" + std::to_string(i) + ",1,1,1," + std::to_string(i) + "\n";
    }
    BatchRequest request;
    request.input = Write("units.csv", roster);
    // An output path is set here, unlike in Run, so that a file left behind by the stopped run
    // would show in the folder.
    request.output = Path("m.csv");
    int asked = 0;
    BatchControl control;
    // Answers no twice and yes from the third time on, so the run is under way when the stop
    // comes.
    control.cancelled = [&asked] { return ++asked > 2; };
    std::ostringstream out;
    const BatchSummary summary = RunMatchups(kBattle, request, out, control, 2);
    EXPECT_TRUE(summary.cancelled);
    // Only an upper bound, 60 x 59 = 3540, since how many pairs are done before the stop is not
    // fixed.
    EXPECT_LT(summary.rows, 60u * 59u);
    EXPECT_THAT(Names(), ElementsAre("units.csv"));
}

}  // namespace
}  // namespace calc::battle
