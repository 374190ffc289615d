// outputcalc run as a program without a window, in the C and a German locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_program.h"

namespace {

using calc::testkit::RunProgram;

std::vector<std::string> PrintFigures() {
    std::vector<std::string> args;
    for (int field = 25; field <= 33; ++field) {
        args.insert(args.end(), {"--print", "Edit" + std::to_string(field)});
    }
    return args;
}

std::vector<std::string> Then(std::vector<std::string> first, const std::vector<std::string>& more) {
    first.insert(first.end(), more.begin(), more.end());
    return first;
}

struct LocaleRun {
    const char* locale;
    const char* reload;     // 1.5 and 0.7 written with the locale's separator
    const char* hitChance;
    const char* figures;
};

const LocaleRun kLocales[] = {
    {"LC_ALL=C", "Edit2=1.5", "Edit3=0.7",
     "Edit25=3.26666665077209\nEdit26=32.6666679382324\nEdit27=98\n"
     "Edit28=4.90000009536743\nEdit29=29.4000015258789\nEdit30=98\n"
     "Edit31=7\nEdit32=42\nEdit33=140\n"},
    {"LC_ALL=de_DE.UTF-8", "Edit2=1,5", "Edit3=0,7",
     "Edit25=3,26666665077209\nEdit26=32,6666679382324\nEdit27=98\n"
     "Edit28=4,90000009536743\nEdit29=29,4000015258789\nEdit30=98\n"
     "Edit31=7\nEdit32=42\nEdit33=140\n"},
};

TEST(OutputcalcHeadless, CalculatesWithTheLocalesSeparator) {
    for (const LocaleRun& run : kLocales) {
        SCOPED_TRACE(run.locale);
        const auto result = RunProgram(
            "outputcalc",
            Then({"--set", "Edit1=7", "--set", run.reload, "--set", run.hitChance, "--press", "Button1"},
                 PrintFigures()),
            {run.locale});
        EXPECT_EQ(result.exitCode, 0) << result.err;
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.out, run.figures);
    }
}

// A failed press reports under the application title and leaves the outputs of
// the press before it.
TEST(OutputcalcHeadless, FailedPressIsReportedAndKeepsTheOutputs) {
    const auto result = RunProgram(
        "outputcalc",
        {"--set", "Edit43=20", "--set", "Edit44=2", "--set", "Edit45=0.5", "--press", "Button1",
         "--set", "Edit45=half", "--set", "Edit1=9", "--set", "Edit2=1", "--set", "Edit3=1",
         "--press", "Button1", "--print", "Edit25", "--print", "Edit33"},
        {"LC_ALL=C"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Output Calculator: 'half' ist kein gültiger Gleitkommawert.\n");
    EXPECT_EQ(result.out, "Edit25=5\nEdit33=300\n");
}

TEST(OutputcalcHeadless, OverflowIsReportedWithTheGermanMessage) {
    const auto result = RunProgram(
        "outputcalc", {"--set", "Edit1=1e39", "--press", "Button1", "--print", "Edit25"},
        {"LC_ALL=de_DE.UTF-8"});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "Output Calculator: Gleitkommaüberlauf.\n");
    EXPECT_EQ(result.out, "Edit25=0\n");
}

}  // namespace
