// SPDX-License-Identifier: GPL-3.0-or-later
// --chart FILE.svg and FILE.csv through the built program, with or without a
// window layer: the bytes the core writes for the same texts, in either
// decimal separator.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/chart/battle_chart_definition.h"
#include "battle/unit1.h"
#include "frame/chart_model/chart_file.h"
#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc::battle {
namespace {

// Runs the built program on one battle and compares the chart files it writes with those made in
// this process from the same texts. The texts are used twice, once as --set arguments and once
// typed into a form, so both sides start from equal input.
const std::vector<std::pair<std::string, std::string>> kTexts = {
    {"unit1.weapon1.damage", "100"}, {"unit1.weapon1.reload", "10"}, {"unit1.weapon1.hit_chance", "1"},
    {"unit1.hull", "150"},           {"unit1.shields", "50"},        {"unit2.weapon1.damage", "50"},
    {"unit2.weapon1.reload", "5"},   {"unit2.weapon1.hit_chance", "1"}, {"unit2.hull", "200"},
    {"unit2.shields", "100"},
};

using ChartFileOption = testkit::TempFolderTest;

TEST_F(ChartFileOption, WritesTheCoresSvgAndCsvInEitherSeparator) {
    for (const std::string separator : {".", ","}) {
        const std::string stem = separator == "," ? "comma" : "dot";
        const std::string svg = Path(stem + ".svg");
        const std::string csv = Path(stem + ".csv");
        std::vector<std::string> args;
        for (const auto& [key, text] : kTexts) {
            args.insert(args.end(), {"--set", key + "=" + text});
        }
        args.insert(args.end(), {"--press", "Button1", "--print", "Edit78", "--chart", svg, "--chart", csv});
        const testkit::ProgramRun run =
            testkit::RunProgram("battlecalc", args, {separator == "," ? "LC_ALL=de_DE.UTF-8" : "LC_ALL=C"});
        // Stops here on failure, with the program's error output, since the files read below may
        // then not exist.
        ASSERT_EQ(run.exitCode, 0) << run.err;

        TForm1 form;
        // The locale may be missing on this machine: the program's CSV says which separator it took.
        const std::string written = Read(csv);
        // With a decimal comma the columns are split by semicolons, so one in the header line
        // gives the separator away. If there is none, find returns npos, which is not less than
        // the newline's position, and the point is chosen.
        form.Settings().decimalSeparator = written.find(';') < written.find('\n') ? "," : ".";
        for (const auto& [key, text] : kTexts) {
            form.Field(key).SetText(text);
        }
        form.Click("Button1");
        const std::string expectedSvg = Path("expected.svg");
        const std::string expectedCsv = Path("expected.csv");
        // An empty string means the file was written; otherwise the text returned is shown by the
        // failed check.
        ASSERT_EQ(WriteChartFile(BattleChartDefinition(), form, expectedSvg), "");
        ASSERT_EQ(WriteChartFile(BattleChartDefinition(), form, expectedCsv), "");
        EXPECT_EQ(Read(svg), Read(expectedSvg)) << separator;
        EXPECT_EQ(Read(csv), Read(expectedCsv)) << separator;
        // Equal files could still both lack the answers, so one known text is looked for. Unit 2's
        // hull and shields come to 300, reached at 30 s, after Unit 1's 200 is used up at 20 s.
        EXPECT_NE(Read(svg).find(">Unit 2: destroyed after 30 s (not shown: Unit 1 is destroyed first)</text>"),
                  std::string::npos);
    }
}

}  // namespace
}  // namespace calc::battle
