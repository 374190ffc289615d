// SPDX-License-Identifier: GPL-3.0-or-later
// crewlosscalc run as a process, headless, under a dot and a comma locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/box_texts.h"
#include "frame/testing/program_in_locale.h"

namespace calc::testkit {
namespace {

// Starts crewlosscalc through ProgramInLocale with an argument list built from inputs, a press and
// prints, then checks exit code, standard error and standard output. SetAndPress() makes one
// calculation's arguments, RunAndPrintResults() joins such lists and runs the program once, so a
// later calculation in a run meets the results of the earlier one. Inputs and expected texts both
// pass through Local(), which lets one row with '#' in its numbers serve both separators.
class CrewLossProgram : public ProgramInLocale {
protected:
    CrewLossProgram() : ProgramInLocale("crewlosscalc") {}

    // The seven inputs set by key, then Calculate pressed.
    std::vector<std::string> SetAndPress(const std::vector<std::string>& inputs) const {
        // The order must match the order of the inputs in the test rows, since keys and texts are
        // paired by index; an eighth input would read past the array.
        static const char* const kInputs[] = {"damage_base",          "damage_variance",    "damage_threshold",
                                              "shield_crew_modifier", "hull_crew_modifier", "reload",
                                              "hit_chance"};
        std::vector<std::string> args;
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            args.insert(args.end(), {"--set", std::string(kInputs[i]) + "=" + Local(inputs[i])});
        }
        args.insert(args.end(), {"--press", "Button1"});
        return args;
    }

    // Runs the argument lists in order, then prints the six results.
    ProgramRun RunAndPrintResults(std::vector<std::vector<std::string>> parts) const {
        std::vector<std::string> args;
        for (const auto& part : parts) {
            args.insert(args.end(), part.begin(), part.end());
        }
        // The prints come after every part, so they show the state left by the last press.
        for (const char* result : {"Edit8", "Edit9", "Edit10", "Edit11", "Edit12", "Edit13"}) {
            args.insert(args.end(), {"--print", result});
        }
        return Run(args);
    }
};

TEST_P(CrewLossProgram, Calculates) {
    const struct {
        std::vector<std::string> inputs;
        const char* expected;
    } cases[] = {
        {{"10", "1", "0", "1", "2", "2", "0#5"}, "Edit8=10\nEdit9=25\nEdit10=75\nEdit11=20\nEdit12=50\nEdit13=150\n"},
        {{"1", "1", "0", "1", "2", "2", "0#5"},
         "Edit8=0#95\nEdit9=2#375\nEdit10=7#125\nEdit11=1#9\nEdit12=4#75\nEdit13=14#25\n"},
        {{"0", "1e8", "0", "1", "0#5", "4", "1"},
         "Edit8=25000000\nEdit9=50000000\nEdit10=175000000\nEdit11=12500000\nEdit12=25000000\nEdit13=87500000\n"},
    };
    for (const auto& row : cases) {
        const ProgramRun run = RunAndPrintResults({SetAndPress(row.inputs)});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, Local(row.expected));
    }
}

// The first press gives (100 - 50) x 0.5 = 25 a shot; the second fails on "x", yet the prints
// still run and show the first press's figures, while the exit code turns to 1.
TEST_P(CrewLossProgram, AFailedPressKeepsTheResultsAndTheRunGoesOn) {
    const ProgramRun run = RunAndPrintResults({SetAndPress({"100", "0", "50", "0#5", "1", "4", "0#8"}),
                                               SetAndPress({"100", "0", "50", "0#5", "1", "4", "x"})});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Crew Loss Calculator: " + ConvertErrorText("x") + "\n");
    EXPECT_EQ(run.out, "Edit8=25\nEdit9=40\nEdit10=140\nEdit11=50\nEdit12=80\nEdit13=280\n");
}

INSTANTIATE_TEST_SUITE_P(Locales, CrewLossProgram, BothSeparators(), SeparatorName);

}  // namespace
}  // namespace calc::testkit
