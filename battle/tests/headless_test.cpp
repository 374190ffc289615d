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
};

TEST_P(BattleProgram, TheReadmeBattle) {
    std::vector<std::string> args;
    for (const auto& [key, text] : kReadmeBattleInputs) {
        args.insert(args.end(), {"--set", std::string(key) + "=" + Local(std::string(text))});
    }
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

INSTANTIATE_TEST_SUITE_P(Locales, BattleProgram, BothSeparators(), SeparatorName);

}  // namespace
}  // namespace calc::testkit
