// SPDX-License-Identifier: GPL-3.0-or-later
// outputcalc run as a program without a window, fields named by key, under both
// decimal separators.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"

namespace calc::testkit {
namespace {

class OutputProgram : public ProgramInLocale {
protected:
    OutputProgram() : ProgramInLocale("outputcalc") {}
};

// The README's weapon: damage 7, reload 1.5 s, hit chance 0.7.
TEST_P(OutputProgram, CalculatesTheNineFigures) {
    const ProgramRun run =
        Run({"--set", "weapon1.damage=7", "--set", Local("weapon1.reload=1#5"), "--set",
             Local("weapon1.hit_chance=0#7"), "--press", "Button1", "--print", "average.1s", "--print", "average.10s",
             "--print", "average.30s", "--print", "exact.1s", "--print", "exact.10s", "--print", "exact.30s",
             "--print", "maximum.1s", "--print", "maximum.10s", "--print", "maximum.30s"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, Local("average.1s=3#26666665077209\naverage.10s=32#6666679382324\naverage.30s=98\n"
                             "exact.1s=4#90000009536743\nexact.10s=29#4000015258789\nexact.30s=98\n"
                             "maximum.1s=7\nmaximum.10s=42\nmaximum.30s=140\n"));
}

// A failed press reports under the application title and leaves the outputs of
// the press before it.
TEST_P(OutputProgram, AFailedPressIsReportedAndKeepsTheOutputs) {
    const ProgramRun run = Run({"--set", "weapon12.damage=20", "--set", "weapon12.reload=2", "--set",
                                Local("weapon12.hit_chance=0#5"), "--press", "Button1", "--set",
                                "weapon12.hit_chance=half", "--set", "weapon1.damage=9", "--press", "Button1",
                                "--print", "average.1s", "--print", "maximum.30s"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Output Calculator: " + ConvertErrorText("half") + "\n");
    EXPECT_EQ(run.out, "average.1s=5\nmaximum.30s=300\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, OutputProgram, BothSeparators(), SeparatorName);

}  // namespace
}  // namespace calc::testkit
