#include <gtest/gtest.h>

#include "run_program.h"

namespace {

using calc::testkit::RunProgram;

std::vector<std::string> SetInputs(const std::vector<std::string>& texts) {
    std::vector<std::string> args;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        args.push_back("--set");
        args.push_back("Edit" + std::to_string(i + 1) + "=" + texts[i]);
    }
    return args;
}

std::vector<std::string> operator+(std::vector<std::string> first, const std::vector<std::string>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

const std::vector<std::string> kPressAndPrintResults = {
    "--press", "Button1", "--print", "Edit8",  "--print", "Edit9",  "--print", "Edit10",
    "--print", "Edit11",  "--print", "Edit12", "--print", "Edit13"};

struct LocaleCase {
    const char* locale;
    std::vector<std::string> inputs;
    const char* expected;
};

TEST(CrewLossHeadless, CalculatesUnderBothSeparators) {
    const LocaleCase cases[] = {
        {"LC_ALL=C",
         {"10", "1", "0", "1", "2", "2", "0.5"},
         "Edit8=10\nEdit9=25\nEdit10=75\nEdit11=20\nEdit12=50\nEdit13=150\n"},
        {"LC_ALL=de_DE.UTF-8",
         {"1", "1", "0", "1", "2", "2", "0,5"},
         "Edit8=0,95\nEdit9=2,375\nEdit10=7,125\nEdit11=1,9\nEdit12=4,75\nEdit13=14,25\n"},
        {"LC_ALL=de_DE.UTF-8",
         {"0", "1e8", "0", "1", "0,5", "4", "1"},
         "Edit8=25000000\nEdit9=50000000\nEdit10=175000000\nEdit11=12500000\nEdit12=25000000\nEdit13=87500000\n"},
    };
    for (const LocaleCase& row : cases) {
        const auto run = RunProgram("crewlosscalc", SetInputs(row.inputs) + kPressAndPrintResults, {row.locale});
        EXPECT_EQ(run.exitCode, 0) << row.locale << run.err;
        EXPECT_EQ(run.out, row.expected) << row.locale;
    }
}

TEST(CrewLossHeadless, AFailedPressKeepsTheResultsAndTheRunGoesOn) {
    const auto run = RunProgram("crewlosscalc", SetInputs({"100", "0", "50", "0.5", "1", "4", "0.8"}) +
                                                    std::vector<std::string>{"--press", "Button1", "--set",
                                                                             "Edit7=x"} +
                                                    kPressAndPrintResults);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err, "Crew Loss Calculator: 'x' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(run.out, "Edit8=25\nEdit9=40\nEdit10=140\nEdit11=50\nEdit12=80\nEdit13=280\n");
}

}  // namespace
