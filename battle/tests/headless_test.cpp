// SPDX-License-Identifier: GPL-3.0-or-later
// The built battlecalc, run headless as a script would drive it: fields by key,
// under both decimal separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"
#include "battle/tests/readme_battle.h"

namespace calc::testkit {
namespace {

class BattleProgram : public ProgramInLocale {
protected:
    BattleProgram() : ProgramInLocale("battlecalc") {}

    std::vector<std::string> ReadmeBattleSets() const {
        std::vector<std::string> args;
        for (const auto& [key, text] : kReadmeBattleInputs) {
            args.insert(args.end(), {"--set", std::string(key) + "=" + Local(std::string(text))});
        }
        return args;
    }
};

TEST_P(BattleProgram, TheReadmeBattle) {
    std::vector<std::string> args = ReadmeBattleSets();
    args.insert(args.end(), {"--press", "Button1"});
    std::string expected;
    for (const auto& [key, text] : kReadmeBattleResults) {
        args.insert(args.end(), {"--print", std::string(key)});
        expected += std::string(key) + "=" + Local(std::string(text)) + "\n";
    }
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, expected);
}

TEST_P(BattleProgram, AFailedPressNamesTheBadTextAndWritesNothing) {
    const std::string foreign = GetParam().separator == ',' ? "1.5" : "1,5";
    const ProgramRun run = Run({"--set", "unit1.weapon1.reload=" + foreign, "--press", "Button1", "--print",
                                "unit2.destroyed"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Battle Calculator: " + ConvertErrorText(foreign) + "\n");
    EXPECT_EQ(run.out, "unit2.destroyed=0\n");
}

// Unit 1 is destroyed after 30 s up to a hull of 250, and never above it: no
// hull makes it 100 s, and a negative hull is no answer.
TEST_P(BattleProgram, GoalSeekSaysWhereTheResultJumpsToNever) {
    std::vector<std::string> args = ReadmeBattleSets();
    args.insert(args.end(), {"--solve", "unit1.hull", "--for", "unit1.destroyed=100", "--print", "unit1.destroyed"});
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err, Local("battlecalc: --solve unit1.hull: unit1.destroyed never meets 100 for unit1.hull from 0 "
                             "to 1#8E308 (pressing Button1 at 0, near 150 and at every power of two there): it jumps "
                             "from 30 at unit1.hull = 250 to --- at 250#0001.\n"));
}

// Unit 2's hull that makes it fall when Unit 1 does, on a step of 10: above 100
// Unit 2 is never destroyed, so only 100 answers.
TEST_P(BattleProgram, GoalSeekMakesTwoResultsMeetOnAStep) {
    std::vector<std::string> args = ReadmeBattleSets();
    args.insert(args.end(), {"--solve", "unit2.hull", "--for", "unit2.destroyed=unit1.destroyed", "--step", "10",
                             "--print", "unit2.destroyed"});
    const ProgramRun run = Run(args);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "unit2.hull=100\nunit2.destroyed=20\n");
    EXPECT_EQ(run.err, "battlecalc: --solve unit2.hull: At unit2.hull = 100 unit2.destroyed is 20 against 20, at 110 "
                       "--- against 20.\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, BattleProgram, BothSeparators(), SeparatorName);

}  // namespace
}  // namespace calc::testkit
