// The built battlecalc, run headless as a script would drive it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using calc::testkit::RunProgram;

const std::vector<std::string> kPrintResults = {"--print", "Edit77", "--print", "Edit78",
                                                "--print", "Edit79", "--print", "Edit80"};

std::vector<std::string> Args(std::vector<std::string> args) {
    args.insert(args.end(), kPrintResults.begin(), kPrintResults.end());
    return args;
}

struct LocaleCase {
    const char* locale;
    const char* hitChance;  // 0.5 with the locale's separator
    const char* expected;
};

TEST(BattleHeadless, TwoArmedUnitsUnderBothSeparators) {
    const LocaleCase cases[] = {
        {"LC_ALL=C", "0.5", "Edit77=10\nEdit78=---\nEdit79=0.5\nEdit80=30\n"},
        {"LC_ALL=de_DE.UTF-8", "0,5", "Edit77=10\nEdit78=---\nEdit79=0,5\nEdit80=30\n"},
    };
    for (const LocaleCase& row : cases) {
        const auto run = RunProgram("battlecalc",
                                    Args({"--set", "Edit1=100", "--set", "Edit2=10", "--set", "Edit3=1", "--set",
                                          "Edit37=150", "--set", "Edit38=50", "--set", "Edit39=50", "--set",
                                          "Edit40=5", "--set", std::string("Edit41=") + row.hitChance, "--set",
                                          "Edit75=200", "--set", "Edit76=100", "--press", "Button1"}),
                                    {row.locale});
        EXPECT_EQ(run.exitCode, 0) << row.locale << run.err;
        EXPECT_EQ(run.out, row.expected) << row.locale;
    }
}

TEST(BattleHeadless, TheInitialTextsGiveNoTimes) {
    const auto run = RunProgram("battlecalc", Args({"--press", "Button1"}));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Edit77=---\nEdit78=---\nEdit79=---\nEdit80=---\n");
}

TEST(BattleHeadless, AFailedPressNamesTheFirstBadFieldAndWritesNothing) {
    const auto run = RunProgram("battlecalc", Args({"--set", "Edit2=1,5", "--set", "Edit4=1.5", "--press", "Button1"}),
                                {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Battle Calculator: '1.5' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(run.out, "Edit77=0\nEdit78=0\nEdit79=0\nEdit80=0\n");
}

TEST(BattleHeadless, SwingingDamageGivesUpWithAMessage) {
    const auto run = RunProgram("battlecalc",
                                Args({"--set", "Edit1=10", "--set", "Edit2=1", "--set", "Edit3=1", "--set", "Edit4=-20",
                                      "--set", "Edit5=2", "--set", "Edit6=1", "--set", "Edit7=1", "--set", "Edit8=1e30",
                                      "--set", "Edit9=1", "--set", "Edit76=100", "--press", "Button1"}));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              "Battle Calculator: The battle search gave up: the damage of these weapons rises and falls without "
              "settling, so no time can be given.\n");
    EXPECT_EQ(run.out, "Edit77=0\nEdit78=0\nEdit79=0\nEdit80=0\n");
}

}  // namespace
