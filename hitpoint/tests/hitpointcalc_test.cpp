// SPDX-License-Identifier: GPL-3.0-or-later
// hitpointcalc run as a process, headless, under a dot and a comma locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"

namespace calc::testkit {
namespace {

// Runs hitpointcalc with command-line arguments and checks its exit code, output and error text.
// The tests repeat for each separator from BothSeparators(), and Local() puts that separator where
// a text has '#'. Sets and presses act from left to right, so a --set after a --press only affects
// later presses.
class HitPointProgram : public ProgramInLocale {
protected:
    HitPointProgram() : ProgramInLocale("hitpointcalc") {}
};

TEST_P(HitPointProgram, SubsystemHitPoints) {
    // Each result is its percentage of 3333: Edit10's 0.1 % gives 3.333 in Edit4, and Edit11's
    // 12.5 % gives 416.625 in Edit5.
    const ProgramRun run = Run({"--set", "Edit1=3333", "--set", "Edit8=33", "--set", "Edit9=1",
                                "--set", Local("Edit10=0#1"), "--set", Local("Edit11=12#5"),
                                "--set", "Edit12=50", "--set", "Edit13=100", "--press", "Button1",
                                "--print", "Edit2", "--print", "Edit3", "--print", "Edit4",
                                "--print", "Edit5", "--print", "Edit6", "--print", "Edit7"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Local("Edit2=1099#89\nEdit3=33#33\nEdit4=3#333\nEdit5=416#625\n"
                             "Edit6=1666#5\nEdit7=3333\n"));
}

TEST_P(HitPointProgram, ArrowsConvertBothWays) {
    // The x set between the presses would fail Button3 if it read Edit15; it reads Edit14 and
    // Edit16 and overwrites the x.
    const ProgramRun run = Run({"--set", "Edit14=100", "--set", "Edit15=3", "--press", "Button2",
                                "--set", "Edit15=x", "--press", "Button3", "--print", "Edit15",
                                "--print", "Edit16"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // 100 / 33.3333333333333 (the double, not its shown digits) comes back as 3.
    EXPECT_EQ(run.out, Local("Edit15=3\nEdit16=33#3333333333333\n"));
}

TEST_P(HitPointProgram, InitialStateGivesZeroEverywhere) {
    const ProgramRun run = Run({"--press", "Button1", "--press", "Button2", "--press", "Button3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    // Every field, one line each by key, holds 0.
    std::size_t lines = 0;
    // Steps from line start to line start; the loop relies on the output ending in a newline,
    // which puts the last step exactly at the end.
    for (std::size_t at = 0; at < run.out.size(); at = run.out.find('\n', at) + 1, ++lines) {
        // The newline is part of the comparison, so a value that merely begins with 0, such as
        // 0.5, fails.
        EXPECT_EQ(run.out.substr(run.out.find('=', at), 3), "=0\n") << run.out.substr(at);
    }
    // One hull field, six results, six percentages and three reload fields.
    EXPECT_EQ(lines, 16u);
}

TEST_P(HitPointProgram, FailedPressReportsAndRunGoesOn) {
    // Button1 fails on Edit13 before writing, so Edit2 keeps its text. Button2 fails because 1e300
    // / 1e-300 is 1e600. Button3 still runs and writes 1e300 / 4 = 2.5E299, but the exit code
    // stays 1.
    const ProgramRun run = Run({"--set", "Edit13=x", "--set", "Edit2=kept", "--press", "Button1",
                                "--set", "Edit14=1e300", "--set", "Edit15=1e-300", "--press",
                                "Button2", "--set", "Edit16=4", "--press", "Button3", "--print",
                                "Edit2", "--print", "Edit15", "--print", "Edit16"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "HitPoint Calculator: " + ConvertErrorText("x") + "\nHitPoint Calculator: " + kOverflowText + "\n");
    EXPECT_EQ(run.out, Local("Edit2=kept\nEdit15=2#5E299\nEdit16=4\n"));
}

// Without --press a solve presses the button that writes the result: the rate
// comes from Button2. A maximum of 0 gives a rate of 0 whatever the time.
TEST_P(HitPointProgram, SolvesWithTheButtonThatWritesTheResult) {
    const ProgramRun rate = Run({"--set", "reload.maximum=100", "--solve", "reload.total_time", "--for",
                                 "reload.rate=4", "--print", "reload.rate"});
    EXPECT_EQ(rate.exitCode, 0) << rate.err;
    EXPECT_EQ(rate.out, "reload.total_time=25\nreload.rate=4\n");

    // The maximum is left at its initial 0, so no time can bring the rate up to 4.
    const ProgramRun zero = Run({"--solve", "reload.total_time", "--for", "reload.rate=4"});
    EXPECT_EQ(zero.exitCode, 1);
    EXPECT_EQ(zero.out, "");
    // Searching backwards from position 0 can match only at the start, so this tests a prefix and
    // leaves the rest of the message open.
    EXPECT_EQ(zero.err.rfind(Local("hitpointcalc: --solve reload.total_time: reload.rate stays below 4 for "
                                   "reload.total_time from 0 to 1#8E308 (pressing Button2 near 0 and at "
                                   "every power of two there)"),
                             0),
              0u)
        << zero.err;
}

INSTANTIATE_TEST_SUITE_P(Locales, HitPointProgram,
                         BothSeparators(),
                         SeparatorName);

}  // namespace
}  // namespace calc::testkit
