// SPDX-License-Identifier: GPL-3.0-or-later
// The nine figures as the window shows them, digit for digit.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "output/tests/output_form.h"

namespace calc::testkit {

using namespace calc::output;
namespace {

struct Example {
    const char* what;
    std::vector<WeaponText> weapons;  // rows not named stay "0"
    ShownFigures shown;
};

// 1 + 5 * 2^-24 lies exactly halfway between two singles; 2^-60 beside 1 is kept by
// an extended sum but lost by a double one, and decides which way that tie goes.
// The sum rounds up by almost half a step, enough to move its tenfold up a step.
constexpr const char* kHalfwayAbove1 = "2.98023223876953125E-7";
constexpr const char* kBeyondDouble = "8.673617379884035E-19";

const Example kExamples[] = {
    {"all inputs zero", {}, {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    {"longer scales scale the rounded 1-second single",
     {{1, "1", "3", "1"}},
     {"0.333333343267441", "3.33333349227905", "10", "1", "3", "10", "1", "3", "10"}},
    {"damage 10, reload 3",
     {{1, "10", "3", "1"}},
     {"3.33333325386047", "33.3333320617676", "100", "10", "30", "100", "10", "30", "100"}},
    {"hit chance held below 0.7; exact 10 s is a tie to even",
     {{1, "7", "1.5", "0.7"}},
     {"3.26666665077209", "32.6666679382324", "98", "4.90000009536743", "29.4000015258789", "98",
      "7", "42", "140"}},
    {"reload held above 0.3: 99 shots in 30 s",
     {{1, "1", "0.3", "1"}},
     {"3.33333325386047", "33.3333320617676", "100", "3", "33", "99", "3", "33", "99"}},
    {"reload longer than every span: one shot",
     {{1, "100", "45", "0.5"}},
     {"1.11111116409302", "11.1111116409302", "33.3333358764648", "50", "50", "50", "100", "100",
      "100"}},
    {"weapon 10 alone",
     {{10, "20", "2", "0.5"}},
     {"5", "50", "150", "10", "50", "150", "20", "100", "300"}},
    {"sums are not kept in single",
     {{1, "16777216", "1", "1"}, {2, "1", "1", "1"}, {3, "1", "1", "1"}},
     {"16777218", "167772176", "503316544", "16777218", "167772176", "503316544", "16777218",
      "167772176", "503316544"}},
    {"non-firing weapons add nothing, even with damage",
     {{1, "5", "0", "1"}, {2, "5", "-2", "1"}, {3, "3", "2", "2"}},
     {"3", "30", "90", "6", "30", "90", "3", "15", "45"}},
    {"negative hit chance gives negative figures; maximum ignores it",
     {{1, "7", "1.5", "-0.7"}},
     {"-3.26666665077209", "-32.6666679382324", "-98", "-4.90000009536743", "-29.4000015258789",
      "-98", "7", "42", "140"}},
    // Just above the tie between 1 and the next single by less than a double can hold.
    {"inputs round from extended straight to single",
     {{1, "1.00000005960464477886", "1", "1"}},
     {"1.00000011920929", "10.0000009536743", "30.0000038146973", "1.00000011920929",
      "10.0000009536743", "30.0000038146973", "1.00000011920929", "10.0000009536743",
      "30.0000038146973"}},
    {"input below the single range becomes a subnormal",
     {{1, "1E-45", "1", "1"}},
     {"1.40129846432482E-45", "1.40129846432482E-44", "4.20389539297445E-44",
      "1.40129846432482E-45", "1.40129846432482E-44", "4.20389539297445E-44",
      "1.40129846432482E-45", "1.40129846432482E-44", "4.20389539297445E-44"}},
    {"input far below the single range becomes 0",
     {{1, "1E-50", "1", "1"}},
     {"0", "0", "0", "0", "0", "0", "0", "0", "0"}},
    // 10 / 1e-9 is 10000000282 shots; a 32-bit count would wrap to 1410065690.
    {"shot counts beyond 2^31 do not wrap",
     {{1, "1", "1E-9", "1"}},
     {"1000000000", "10000000000", "30000001024", "1000000000", "10000000000", "30000001024",
      "1000000000", "10000000000", "30000001024"}},
    {"beyond 2^31 with hit chance",
     {{1, "2.5", "1E-9", "0.5"}},
     {"1250000000", "12499999744", "37499998208", "1250000000", "12500000768", "37500002304",
      "2500000000", "25000001536", "75000004608"}},
    {"average sum stays extended and is scaled once rounded; exact and maximum partial sums are doubles",
     {{1, "1", "1", "1"}, {2, kHalfwayAbove1, "1", "1"}, {3, kBeyondDouble, "1", "1"}},
     {"1.00000035762787", "10.0000038146973", "30.0000114440918", "1.00000023841858",
      "10.0000028610229", "30.0000095367432", "1.00000023841858", "10.0000028610229",
      "30.0000095367432"}},
    {"weapon 12 is added in extended and rounded straight to single",
     {{1, "1", "1", "1"}, {2, kHalfwayAbove1, "1", "1"}, {12, kBeyondDouble, "1", "1"}},
     {"1.00000035762787", "10.0000038146973", "30.0000114440918", "1.00000035762787",
      "10.0000028610229", "30.0000095367432", "1.00000035762787", "10.0000028610229",
      "30.0000095367432"}},
};

// Names the case in failure output instead of dumping its bytes.
void PrintTo(const Example& example, std::ostream* out) { *out << example.what; }

class OutputFigures : public ::testing::TestWithParam<Example> {};

TEST_P(OutputFigures, ShowsEveryDigit) {
    OutputForm window;
    for (const WeaponText& weapon : GetParam().weapons) {
        window.Enter(weapon);
    }
    EXPECT_EQ(window.Calculate(), std::nullopt);
    EXPECT_EQ(window.Shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Examples, OutputFigures, ::testing::ValuesIn(kExamples),
                         [](const ::testing::TestParamInfo<Example>& example) { return "Example" + std::to_string(example.index); });

// The rows differ only in their place: a lone weapon gives the same figures in any.
TEST(OutputFiguresRows, LoneWeaponGivesTheSameFiguresInEveryRow) {
    for (const Example& example : kExamples) {
        if (example.weapons.size() != 1) {
            continue;
        }
        for (int row = 1; row <= kWeaponCount; ++row) {
            SCOPED_TRACE(std::string(example.what) + ", row " + std::to_string(row));
            OutputForm window;
            WeaponText weapon = example.weapons.front();
            weapon.row = row;
            window.Enter(weapon);
            EXPECT_EQ(window.Calculate(), std::nullopt);
            EXPECT_EQ(window.Shown(), example.shown);
        }
    }
}

TEST(OutputFiguresWithComma, ReadsAndWritesTheRegionalSeparator) {
    OutputForm window;
    window.form.Settings().decimalSeparator = ",";
    window.Enter({1, "7", "1,5", "0,7"});
    EXPECT_EQ(window.Calculate(), std::nullopt);
    EXPECT_EQ(window.Shown(), (ShownFigures{"3,26666665077209", "32,6666679382324", "98",
                                            "4,90000009536743", "29,4000015258789", "98", "7",
                                            "42", "140"}));

    window.Enter({1, "7", "1.5", "0,7"});
    EXPECT_EQ(window.Calculate(), "'1.5' ist kein gültiger Gleitkommawert.");
}

// Output fields are never read: any text there is simply replaced.
TEST(OutputFiguresFields, TextTypedIntoAnOutputIsReplacedByTheNextClick) {
    OutputForm window;
    window.SetFigures("not a number");
    EXPECT_EQ(window.Calculate(), std::nullopt);
    EXPECT_EQ(window.Shown(), (ShownFigures{"0", "0", "0", "0", "0", "0", "0", "0", "0"}));
}

}  // namespace
}  // namespace calc::testkit
