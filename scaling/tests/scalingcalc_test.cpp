// scalingcalc run as a process, headless, under a dot and a comma locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_in_locale.h"

namespace calc::testkit {
namespace {

class ScalingProgram : public ProgramInLocale {
protected:
    ScalingProgram() : ProgramInLocale("scalingcalc") {}
};

TEST_P(ScalingProgram, CalculatesNewScale) {
    const ProgramRun run = Run({"--set", Local("Edit1=2#5"), "--set", "Edit2=120", "--set",
                                "Edit4=150", "--press", "Button1", "--print", "Edit3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Local("Edit3=3#125\n"));
    EXPECT_EQ(run.err, "");
}

TEST_P(ScalingProgram, QuotientRoundedFirstShowsInLastDigit) {
    const ProgramRun run = Run({"--set", "Edit1=1", "--set", "Edit2=13", "--set", "Edit4=7",
                                "--press", "Button1", "--print", "Edit3"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, Local("Edit3=0#538461538461539\n"));
}

TEST_P(ScalingProgram, InitialTextsGiveZero) {
    const ProgramRun run = Run({"--set", "Edit3=stale", "--press", "Button1"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "Edit1=0\nEdit2=0\nEdit3=0\nEdit4=0\n");
}

TEST_P(ScalingProgram, FailedPressReportsAndRunGoesOn) {
    const ProgramRun run = Run({"--set", "Edit1=abc", "--set", "Edit2=2", "--set", "Edit4=3",
                                "--set", "Edit3=kept", "--press", "Button1", "--print", "Edit3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scaling Calculator: 'abc' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(run.out, "Edit3=kept\n");
}

TEST_P(ScalingProgram, OverflowMessage) {
    const ProgramRun run = Run({"--set", "Edit1=1e300", "--set", "Edit2=1e-300", "--set",
                                "Edit4=1", "--press", "Button1", "--print", "Edit3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scaling Calculator: Gleitkommaüberlauf.\n");
    EXPECT_EQ(run.out, "Edit3=0\n");
}

TEST_P(ScalingProgram, OtherSeparatorIsRejected) {
    const std::string foreign = GetParam().separator == ',' ? "1.5" : "1,5";
    const ProgramRun run = Run({"--set", "Edit1=1", "--set", "Edit2=" + foreign, "--set", "Edit4=3",
                                "--press", "Button1", "--print", "Edit3"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Scaling Calculator: '" + foreign + "' ist kein gültiger Gleitkommawert.\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, ScalingProgram,
                         BothSeparators(),
                         SeparatorName);

}  // namespace
}  // namespace calc::testkit
