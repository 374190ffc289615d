// SPDX-License-Identifier: GPL-3.0-or-later
// scalingcalc run as a process, headless, fields named by key, under a dot and a
// comma locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"

namespace calc::testkit {
namespace {

// Each test starts the program once per locale, sets fields by key, presses Button1 and prints the
// result field, then checks the exit code and the error text. Local turns the # in a text into the
// separator of the locale under test, so one test body serves both.
class ScalingProgram : public ProgramInLocale {
protected:
    ScalingProgram() : ProgramInLocale("scalingcalc") {}
};

// The README's model: scaleSOD 2.5 at unit size 120, resized to 150.
TEST_P(ScalingProgram, CalculatesNewScale) {
    const ProgramRun run = Run({"--set", Local("scale_sod=2#5"), "--set", "unit_size=120", "--set",
                                "new_unit_size=150", "--press", "Button1", "--print", "new_scale_sod"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Local("new_scale_sod=3#125\n"));
    EXPECT_EQ(run.err, "");
}

// The marker "kept" shows that a failed press leaves the result field alone and that the --print
// after it is still carried out. The failure remains visible in exit code 1.
TEST_P(ScalingProgram, FailedPressReportsAndRunGoesOn) {
    const ProgramRun run = Run({"--set", "scale_sod=abc", "--set", "unit_size=2", "--set", "new_unit_size=3",
                                "--set", "new_scale_sod=kept", "--press", "Button1", "--print", "new_scale_sod"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scaling Calculator: " + ConvertErrorText("abc") + "\n");
    EXPECT_EQ(run.out, "new_scale_sod=kept\n");
}

TEST_P(ScalingProgram, OtherSeparatorIsRejected) {
    // The scale "1" has no separator and reads well in both locales, so the unit size is the first
    // field to fail.
    const std::string foreign = GetParam().separator == ',' ? "1.5" : "1,5";
    const ProgramRun run = Run({"--set", "scale_sod=1", "--set", "unit_size=" + foreign, "--set", "new_unit_size=3",
                                "--press", "Button1", "--print", "new_scale_sod"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scaling Calculator: " + ConvertErrorText(foreign) + "\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, ScalingProgram, BothSeparators(), SeparatorName);

}  // namespace
}  // namespace calc::testkit
