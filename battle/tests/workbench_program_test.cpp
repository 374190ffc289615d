// SPDX-License-Identifier: GPL-3.0-or-later
// The built battlecalc: time to kill by name on the command line, and every
// matchup of a roster, with the messages and exit statuses a script sees.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc::testkit {
namespace {

using ::testing::HasSubstr;

// Unit 1 has 150 + 50 = 200 points to lose and deals 100 every 10 s; unit 2 has 200 + 100 = 300
// and deals 50 every 5 s. So unit 1 needs 30 s to kill and unit 2 needs 20 s, the figures the
// tests below build on. The list holds inputs only, so each test appends its own action and
// prints.
const std::vector<std::string> kReadmeDuel{
    "--set", "unit1.weapon1.damage=100", "--set", "unit1.weapon1.reload=10", "--set", "unit1.weapon1.hit_chance=1",
    "--set", "unit1.hull=150",           "--set", "unit1.shields=50",        "--set", "unit2.weapon1.damage=50",
    "--set", "unit2.weapon1.reload=5",   "--set", "unit2.weapon1.hit_chance=1",
    "--set", "unit2.hull=200",           "--set", "unit2.shields=100"};

// Takes args by value, so the shared duel stays unchanged from test to test. The additions go
// last, which lets a second --set of the same field replace the duel's value.
std::vector<std::string> With(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

TEST(TimeToKillProgram, PrintsBesideTheFieldsAndIsListed) {
    const ProgramRun run = RunProgram("battlecalc", With(kReadmeDuel, {"--press", "Button1", "--print", "unit2.destroyed",
                                                                      "--print", "unit1.time_to_kill", "--print",
                                                                      "unit2.time_to_kill"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Unit 1 falls at 20 s, before unit 2 would at 30 s, so the window's field for unit 2 shows
    // --- while the time to kill still gives the 30.
    EXPECT_EQ(run.out, "unit2.destroyed=---\nunit1.time_to_kill=30\nunit2.time_to_kill=20\n");
    // The same battle with Unit 2's guns taken away by hand.
    const ProgramRun silenced =
        RunProgram("battlecalc", With(kReadmeDuel, {"--set", "unit2.weapon1.damage=0", "--press", "Button1", "--print",
                                                    "unit2.destroyed"}));
    // With its damage at 0, unit 2 cannot end the battle first, so the field now shows the same 30
    // that unit1.time_to_kill gave above.
    EXPECT_EQ(silenced.out, "unit2.destroyed=30\n");

    const ProgramRun list = RunProgram("battlecalc", {"--list-fields"});
    // The leading newline pins the match to the start of a table row.
    EXPECT_THAT(list.out, HasSubstr("\n| unit1.time_to_kill | - | result, not a window field | Unit 1, time to kill"));
    EXPECT_THAT(list.out, HasSubstr("\n| unit2.time_to_kill | - | result, not a window field | Unit 2, time to kill"));
}

// Goal seek reads the results no field shows by name, as --print does: the hull
// at which both units need the same time to kill, on a whole step.
TEST(TimeToKillProgram, GoalSeekMakesTheTimesToKillMeet) {
    const ProgramRun run =
        RunProgram("battlecalc", With(kReadmeDuel, {"--solve", "unit1.hull", "--for",
                                                    "unit2.time_to_kill=unit1.time_to_kill", "--step", "1", "--print",
                                                    "unit1.time_to_kill", "--print", "unit2.time_to_kill"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Unit 2 lands 50 every 5 s. Hull 201 plus 50 shields is 251 points, which takes a sixth
    // volley at 30 s and so equals unit 1's 30 s.
    EXPECT_EQ(run.out, "unit1.hull=201\nunit1.time_to_kill=30\nunit2.time_to_kill=30\n");
    // One step lower the times differ: 200 + 50 = 250 points fall to the fifth volley at 25 s.
    // This shows that 201 is the first whole hull that meets the goal.
    EXPECT_THAT(run.err, HasSubstr("at 200 25 against 30"));

    const ProgramRun unknown =
        RunProgram("battlecalc", With(kReadmeDuel, {"--solve", "unit1.hull", "--for", "unit2.time_to_kil=1"}));
    // Status 2 marks a command line or input table that is refused before any calculation; a
    // calculation that faults gives 1, as in the next test.
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_THAT(unknown.err, HasSubstr("did you mean 'unit2.time_to_kill'"));
}

TEST(TimeToKillProgram, AFaultIsToldOnceAndTheTextIsEmpty) {
    // Both the click and the printed result depend on the unreadable hull. Comparing the whole of
    // stderr, not a part of it, is what catches a message printed twice.
    const ProgramRun run = RunProgram("battlecalc", {"--set", "unit1.hull=x", "--press", "Button1", "--print",
                                                     "unit2.time_to_kill"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Battle Calculator: 'x' ist kein gültiger Gleitkommawert.\n");
    // The line keeps its name and equals sign with nothing after them, so a script still finds one
    // line per --print.
    EXPECT_EQ(run.out, "unit2.time_to_kill=\n");
    // Without --press the result is still worked out for printing, so the same fault must appear
    // with the same text and status.
    const ProgramRun unpressed = RunProgram("battlecalc", {"--set", "unit1.hull=x", "--print", "unit2.time_to_kill"});
    EXPECT_EQ(unpressed.exitCode, 1);
    EXPECT_EQ(unpressed.err, run.err);
}

TEST(TimeToKillProgram, IsNoInputAnywhere) {
    const struct {
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {{"--set", "unit1.time_to_kill=3"},
         "battlecalc: 'unit1.time_to_kill' is a result that no field shows (Button1 computes it); only --print and "
         "batch output take it (try --help)\n"},
        {{"--sweep", "unit2.time_to_kill=1:2:1"},
         "battlecalc: 'unit2.time_to_kill' is a result that no field shows (Button1 computes it); only --print and "
         "batch output take it (try --help)\n"},
        {{"--print", "unit1.time_to_kil"},
         "battlecalc: no field named 'unit1.time_to_kil' (did you mean 'unit1.time_to_kill'?) (try --help)\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram("battlecalc", c.args);
        EXPECT_EQ(run.exitCode, 2);
        // Whole messages are compared, so the wording and the closing hint are fixed too; the
        // misspelt name must get a suggestion even though it belongs to a result and not to a
        // field.
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
}

TEST(TimeToKillProgram, BatchRowsPrintItByDefaultAndByName) {
    TempFolder folder;
    // No shields are given, so unit 2 has 150 points to remove at 50 every 5 s: three volleys, 15
    // s.
    const std::string rows = folder.Write("in.csv", "unit1.hull,unit2.weapon1.damage,unit2.weapon1.reload,"
                                                    "unit2.weapon1.hit_chance\n150,50,5,1\n");
    const ProgramRun all = RunProgram("battlecalc", {"--batch", rows, "--set", "unit2.hull=200"});
    EXPECT_EQ(all.exitCode, 0) << all.err;
    EXPECT_THAT(all.out, HasSubstr(",unit2.destroyed,unit1.time_to_kill,unit2.time_to_kill,error\n"));
    const ProgramRun named = RunProgram("battlecalc", {"--batch", rows, "--print", "unit2.time_to_kill"});
    // The error column closes each row even when it is empty, hence the trailing comma after 15.
    EXPECT_EQ(named.out,
              "unit1.hull,unit2.weapon1.damage,unit2.weapon1.reload,unit2.weapon1.hit_chance,unit2.time_to_kill,error\n"
              "150,50,5,1,15,\n");
    // Its output runs again: the time to kill column is worked out anew, not fed.
    const std::string output = folder.Write("out.csv", named.out);
    const ProgramRun again = RunProgram("battlecalc", {"--batch", output, "--print", "unit2.time_to_kill"});
    EXPECT_EQ(again.exitCode, 0) << again.err;
    // Equal output also shows that the time_to_kill and error columns read back in are not
    // repeated as extra columns, although --set refuses the same result name.
    EXPECT_EQ(again.out, named.out);
}

// Columns carry no unit1 or unit2 prefix because each ship fights on either side. The two ships
// have the values of the duel above.
const std::string kRoster =
    "name,weapon1.damage,weapon1.reload,weapon1.hit_chance,hull,shields\n"
    "Gunboat,100,10,1,150,50\n"
    "Frigate,50,5,1,200,100\n";

TEST(MatchupsProgram, WritesEveryOrderedPairToTheOutputFile) {
    TempFolder folder;
    const std::string units = folder.Write("units.csv", kRoster);
    const ProgramRun run = RunProgram("battlecalc", {"--matchups", units, "--output", folder.Path("m.csv")});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    // Two units give 2 x 1 = 2 ordered pairs. The second row is the first with the sides
    // exchanged, so 20 and 30 change places and --- moves to the other unit.
    EXPECT_EQ(TempFolder::Read(folder.Path("m.csv")),
              "unit1,unit2,unit1.shields_down,unit1.destroyed,unit2.shields_down,unit2.destroyed,"
              "unit1.time_to_kill,unit2.time_to_kill,error\n"
              "Gunboat,Frigate,0.5,20,0.5,---,30,20,\n"
              "Frigate,Gunboat,0.5,---,0.5,20,20,30,\n");
    // Under a comma locale the numbers take the comma and the cells are quoted.
    const ProgramRun german = RunProgram("battlecalc", {"--matchups", units}, {"LC_ALL=de_DE.UTF-8"});
    // The comma also separates cells, so 0,5 has to be quoted while 20 and --- stay bare.
    EXPECT_THAT(german.out, HasSubstr("\nGunboat,Frigate,\"0,5\",20,\"0,5\",---,30,20,\n"));
}

TEST(MatchupsProgram, FewerThanTwoUnitsWriteTheHeaderAndSaySo) {
    TempFolder folder;
    for (const std::string roster : {"name,hull\n", "name,hull\nSolo,100\n"}) {
        const std::string units = folder.Write("units.csv", roster);
        const ProgramRun run = RunProgram("battlecalc", {"--matchups", units});
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out,
                  "unit1,unit2,unit1.shields_down,unit1.destroyed,unit2.shields_down,unit2.destroyed,"
                  "unit1.time_to_kill,unit2.time_to_kill,error\n");
        // The notice goes to stderr with status 0, leaving stdout a valid table that has no rows.
        EXPECT_EQ(run.err, "battlecalc: '" + units +
                               "' holds fewer than two units, so there is no matchup: the table has its header only\n");
    }
}

TEST(MatchupsProgram, RefusesWhatCannotRunAndWritesNothing) {
    TempFolder folder;
    const std::string units = folder.Write("units.csv", kRoster);
    const std::string unknown = folder.Write("unknown.csv", "name,weapon1.dammage\nA,1\n");
    const std::string missing = folder.Write("missing.csv", "name,hull,shields\nA,1,2\nB,1\n");
    const struct {
        std::string program;
        std::vector<std::string> args;
        std::string err;
    } cases[] = {
        {"battlecalc", {"--matchups", unknown, "--output", folder.Path("m.csv")},
         "battlecalc: '" + unknown + "' header column 2: no field named 'weapon1.dammage' (did you mean "
         "'weapon1.damage'?)\n"},
        {"battlecalc", {"--matchups", missing, "--output", folder.Path("m.csv")},
         "battlecalc: '" + missing + "' line 3: the row has 2 cells, the header 3\n"},
        {"battlecalc", {"--matchups", units, "--set", "unit1.hull=1"},
         "battlecalc: --set cannot be used with --matchups (try --help)\n"},
        {"battlecalc", {"--matchups", units, "--matchups", units}, "battlecalc: give --matchups once (try --help)\n"},
        {"colorcalc", {"--matchups", units}, "colorcalc: colorcalc has no two units to match up (try --help)\n"},
    };
    for (const auto& c : cases) {
        const ProgramRun run = RunProgram(c.program, c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.err, c.err);
        EXPECT_EQ(run.out, "");
    }
    // The first two cases name m.csv as output; its absence here proves that a refused roster
    // leaves no empty or partial table behind.
    EXPECT_EQ(folder.Names(), (std::vector<std::string>{"missing.csv", "units.csv", "unknown.csv"}));
}

TEST(MatchupsProgram, APairThatFailsIsNamed) {
    TempFolder folder;
    // Three units make 3 x 2 = 6 pairs, and Wreck, whose hull is unreadable, takes part in 4 of
    // them: two as unit 1 and two as unit 2. Gunboat against Frigate is row 1, so the first
    // failure is row 2.
    const std::string units = folder.Write("units.csv", kRoster + "Wreck,1,1,1,x,0\n");
    const ProgramRun run = RunProgram("battlecalc", {"--matchups", units});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "battlecalc: 4 of 6 rows failed; the first, row 2: Gunboat against Wreck: Battle Calculator: "
                       "'x' ist kein gültiger Gleitkommawert.\n");
}

}  // namespace
}  // namespace calc::testkit
