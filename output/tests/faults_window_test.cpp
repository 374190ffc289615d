// SPDX-License-Identifier: GPL-3.0-or-later
// Where a failing click stops, and which output columns it has written by then.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "output/tests/output_form.h"
#include "frame/testing/box_texts.h"

namespace calc::testkit {

using namespace calc::output;
namespace {

// Presses Calculate on forms whose input fails at a chosen stage, then checks the message together
// with all nine output fields. Each table case first fills the outputs with a marker text, which
// tells a column the click wrote from one it left alone. Written texts are a prefix of the nine,
// in the order average, exact, maximum. A separate test at the end checks that a failed click does
// not affect the next one.
constexpr const char* kOld = "old";
// Expected when a shot count does not fit a 64-bit integer; figures too large for single give
// kOverflowText instead.
constexpr const char* kInvalidOperation = "Ungültige Gleitkommaoperation.";

struct KeyText {
    const char* key;
    const char* text;
};

struct Fault {
    const char* what;
    std::vector<KeyText> inputs;  // every other input stays "0"
    std::string message;
    std::vector<std::string> written;  // from average.1s on; the fields after keep their old text
};

// The number of written texts tells the stage: none for reading and averages, three for exact, six
// for maximum. A group of three appears only once all its figures are computed. With reload 1e-18,
// about 1e18 shots by 1 s still fit below 2^63 (about 9.2e18), but 1e19 by 10 s do not, so even
// exact.1s keeps its marker. Overflow cases pass the largest single, about 3.4e38: 2e38 + 2e38 is
// 4e38.
const Fault kFaults[] = {
    {"text that is no number, in the last field read",
     {{"weapon12.hit_chance", "x"}},
     ConvertErrorText("x"),
     {}},
    {"an empty field is no number",
     {{"weapon1.damage", ""}},
     ConvertErrorText(""),
     {}},
    {"reading stops at the first bad text",
     {{"weapon1.damage", "x"}, {"weapon1.reload", "1e39"}},
     ConvertErrorText("x"),
     {}},
    {"an input too large for single faults before the next field is read",
     {{"weapon1.damage", "1e39"}, {"weapon1.reload", "x"}},
     kOverflowText,
     {}},
    {"a weapon's average faults before the next row is read",
     {{"weapon1.damage", "3e38"}, {"weapon1.reload", "0.5"}, {"weapon1.hit_chance", "1"}, {"weapon2.damage", "x"}},
     kOverflowText,
     {}},
    {"the summed 1-second average overflows",
     {{"weapon1.damage", "2e38"}, {"weapon1.reload", "1"}, {"weapon1.hit_chance", "1"},
      {"weapon2.damage", "2e38"}, {"weapon2.reload", "1"}, {"weapon2.hit_chance", "1"}},
     kOverflowText,
     {}},
    {"scaling the average to 10 seconds overflows; the 1-second figure is not shown either",
     {{"weapon1.damage", "1e38"}, {"weapon1.reload", "1"}, {"weapon1.hit_chance", "1"}},
     kOverflowText,
     {}},
    {"a shot count beyond 64 bits",
     {{"weapon1.damage", "1"}, {"weapon1.reload", "1e-20"}, {"weapon1.hit_chance", "1"}},
     kInvalidOperation,
     {"1.00000002004088E20", "1.00000002004088E21", "2.99999998975389E21"}},
    {"a shot count beyond 64 bits only at 10 s; the fine 1-second exact figure is not shown",
     {{"weapon1.damage", "1"}, {"weapon1.reload", "1e-18"}, {"weapon1.hit_chance", "1"}},
     kInvalidOperation,
     {"9.99999984306749E17", "9.99999998050645E18", "2.99999988420077E19"}},
    {"damage times hit chance overflows although the weapon never fires",
     {{"weapon1.damage", "3e38"}, {"weapon1.reload", "0"}, {"weapon1.hit_chance", "10"}},
     kOverflowText,
     {"0", "0", "0"}},
    {"the summed exact figure overflows",
     {{"weapon1.damage", "2e38"}, {"weapon1.reload", "100"}, {"weapon1.hit_chance", "1"},
      {"weapon2.damage", "2e38"}, {"weapon2.reload", "100"}, {"weapon2.hit_chance", "1"}},
     kOverflowText,
     {"3.99999984676126E36", "3.99999997352633E37", "1.19999994135187E38"}},
    {"the maximum overflows at 10 s; its fine 1-second figure is not shown either",
     {{"weapon1.damage", "3e38"}, {"weapon1.reload", "1"}, {"weapon1.hit_chance", "0"}},
     kOverflowText,
     {"0", "0", "0", "0", "0", "0"}},
};

// Names the case in failure output instead of dumping its bytes.
void PrintTo(const Fault& fault, std::ostream* out) { *out << fault.what; }

class OutputFaults : public ::testing::TestWithParam<Fault> {};

TEST_P(OutputFaults, StopsAtTheFaultAndKeepsLaterColumns) {
    OutputForm window;
    window.SetFigures(kOld);
    for (const KeyText& input : GetParam().inputs) {
        window.form.Field(input.key).SetText(input.text);
    }
    EXPECT_EQ(window.Calculate(), GetParam().message);
    ShownFigures expected;
    expected.fill(kOld);
    // Three written texts replace the average columns and leave six markers; an empty list leaves
    // all nine.
    std::copy(GetParam().written.begin(), GetParam().written.end(), expected.begin());
    EXPECT_EQ(window.Shown(), expected);
}

// Test names may hold only letters, digits and underscores, so cases are named by index rather
// than by their description.
INSTANTIATE_TEST_SUITE_P(Faults, OutputFaults, ::testing::ValuesIn(kFaults),
                         [](const ::testing::TestParamInfo<Fault>& fault) { return "Fault" + std::to_string(fault.index); });

TEST(OutputFaultRecovery, AfterAFailedClickTheNextComputesAfresh) {
    OutputForm window;
    window.Enter({1, "7", "1.5", "0.7"});
    ASSERT_EQ(window.Calculate(), std::nullopt);
    const ShownFigures before = window.Shown();

    // Index 11 is weapon 12, whose hit chance is the last input read: every other field has
    // converted by then, yet no output may change.
    window.form.weapons[11].hitChance.SetText("x");
    EXPECT_EQ(window.Calculate(), ConvertErrorText("x"));
    EXPECT_EQ(window.Shown(), before);

    window.form.weapons[11].hitChance.SetText("0");
    window.Enter({1, "10", "3", "1"});
    EXPECT_EQ(window.Calculate(), std::nullopt);
    // 10 damage every 3 s gives 1, 3 and 10 shots by 1, 10 and 30 s, so 10, 30 and 100; at hit
    // chance 1 exact equals maximum.
    EXPECT_EQ(window.Shown(), (ShownFigures{"3.33333325386047", "33.3333320617676", "100", "10",
                                            "30", "100", "10", "30", "100"}));
}

}  // namespace
}  // namespace calc::testkit
