// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "frame/testing/box_texts.h"
#include "frame/testing/field_table_checks.h"
#include "frame/testing/locale_loop.h"
#include "color/unit1.h"

namespace calc::color {
namespace {

using testkit::ConvertErrorText;
using testkit::kOverflowText;

// Needs no button press: the check reads the field table of a freshly built form.
TEST(ColorFields, TableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
}

class ColorForm : public ::testing::Test {
protected:
    // The comma is fixed here because the failure rows depend on it: "1,4e36" must read as a
    // number.
    ColorForm() { form.Settings().decimalSeparator = ","; }
    TForm1 form;
};

// The worked examples under the dot and the comma; '#' stands for the separator.
class ColorInLocale : public testkit::InLocale {
protected:
    // The form gets the separator of the current test parameter, the same one Local puts in place
    // of '#', so typed and expected texts agree with the form.
    ColorInLocale() { form.Settings().decimalSeparator = Separator(); }
    TForm1 form;
};

// Runs each TEST_P of ColorInLocale once per separator, with the separator's name in the test
// name.
INSTANTIATE_TEST_SUITE_P(Separators, ColorInLocale, testkit::BothSeparators(), testkit::SeparatorName);

// Both sides are texts, so a comparison checks the digits written and not just a value close
// enough. They pass through Local before use.
struct Conversion {
    const char* input;
    const char* expected;
};

// The window's worked examples, one component; results carry the single's digits.
constexpr Conversion kToA2[] = {
    {"0", "0"},
    {"1", "0#00392156885936856"},
    {"51", "0#200000002980232"},
    {"128", "0#501960813999176"},
    {"255", "1"},
    {"256", "1#00392162799835"},
    {"-10", "-0#0392156876623631"},
};

// The third row shows why rounding to single matters: 0.501960813999176 * 255 is about
// 128.0000076, which lies less than half a single's step (about 0.0000153) from 128 and so comes
// out as exactly 128.
constexpr Conversion kToStandard[] = {
    {"0#5", "127#5"},
    {"1", "255"},
    {"0#501960813999176", "128"},
    {"0#2", "51"},
    {"1#5", "382#5"},
    {"-0#5", "-127#5"},
};

// Values outside 0 to 255 are converted like the rest, not clamped: 256 gives slightly more than
// 1, and -10 stays negative.
TEST_P(ColorInLocale, StandardToA2MatchesTheWorkedExamplesInEveryComponent) {
    for (const Conversion& row : kToA2) {
        for (int component = 0; component < 3; ++component) {
            TEdit* inputs[] = {&form.Edit("Edit1"), &form.Edit("Edit2"), &form.Edit("Edit3")};
            TEdit* outputs[] = {&form.Edit("Edit4"), &form.Edit("Edit5"), &form.Edit("Edit6")};
            // Clears what the previous component left, so only the component under test holds the
            // row's value.
            for (TEdit* edit : inputs) edit->SetText("0");
            inputs[component]->SetText(Local(row.input));
            // Click returns the error text, or nullopt when the press succeeded. The assertion
            // stops the test before stale outputs are compared.
            ASSERT_EQ(form.Click("Button1"), std::nullopt) << row.input;
            EXPECT_EQ(outputs[component]->Text(), Local(row.expected)) << row.input << " in component " << component;
        }
    }
}

// One press converts all three components, so each row goes into all of them at once.
TEST_P(ColorInLocale, A2ToStandardMatchesTheWorkedExamples) {
    for (const Conversion& row : kToStandard) {
        form.Edit("Edit4").SetText(Local(row.input));
        form.Edit("Edit5").SetText(Local(row.input));
        form.Edit("Edit6").SetText(Local(row.input));
        ASSERT_EQ(form.Click("Button2"), std::nullopt) << row.input;
        EXPECT_EQ(form.Edit("Edit1").Text(), Local(row.expected)) << row.input;
        EXPECT_EQ(form.Edit("Edit2").Text(), Local(row.expected)) << row.input;
        EXPECT_EQ(form.Edit("Edit3").Text(), Local(row.expected)) << row.input;
    }
}

TEST_F(ColorForm, TheDotSeparatorReadsAndWritesDots) {
    // Replaces the comma set by the fixture.
    form.Settings().decimalSeparator = ".";
    form.Edit("Edit1").SetText("128");
    form.Edit("Edit4").SetText("0,5");  // not read by this button
    ASSERT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Edit("Edit4").Text(), "0.501960813999176");
    form.Edit("Edit4").SetText("0.5");
    ASSERT_EQ(form.Click("Button2"), std::nullopt);
    EXPECT_EQ(form.Edit("Edit1").Text(), "127.5");
    // The same text that Button1 ignored above is now an input, and with the dot as separator a
    // comma makes it unreadable.
    form.Edit("Edit4").SetText("0,5");
    EXPECT_EQ(form.Click("Button2"), ConvertErrorText("0,5"));
}

// The value travels through Edit5 as text, so this also shows that the written digits are enough
// to read it back. For 1, Edit5 holds 0,00392156885936856; times 255 that is about 1.00000006,
// which rounds to 1 in single.
TEST_F(ColorForm, EveryWholeNumberSurvivesTheRoundTrip) {
    for (int value = 0; value <= 255; ++value) {
        form.Edit("Edit2").SetText(std::to_string(value));
        ASSERT_EQ(form.Click("Button1"), std::nullopt);
        ASSERT_EQ(form.Click("Button2"), std::nullopt);
        EXPECT_EQ(form.Edit("Edit2").Text(), std::to_string(value));
    }
}

// Unreadable texts in the output fields must not matter to Button1, which overwrites them without
// reading them. The inputs are left as the form sets them up.
TEST_F(ColorForm, PressingWithTheInitialTextsWritesZeros) {
    form.Edit("Edit4").SetText("x");
    form.Edit("Edit5").SetText("y");
    ASSERT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Edit("Edit4").Text(), "0");
    EXPECT_EQ(form.Edit("Edit5").Text(), "0");
    EXPECT_EQ(form.Edit("Edit6").Text(), "0");
}

// The three texts go into the input fields of whichever button is named, in read order. They use
// the comma as separator, as ColorForm does.
struct Failure {
    const char* button;
    const char* red;
    const char* green;
    const char* blue;
    // An owning string, since ConvertErrorText builds its message at run time.
    std::string message;
};

// Every input is read before any result is written, so a failure leaves all three.
const Failure kFailures[] = {
    {"Button1", "1", "abc", "zz", ConvertErrorText("abc")},  // first bad field in read order
    {"Button1", "", "1", "1", ConvertErrorText("")},
    {"Button1", "1", "1", "1e39", kOverflowText},        // beyond single when read
    {"Button2", "1", "1,4e36", "1", kOverflowText},      // y * 255 beyond single
    {"Button2", "1e5000", "1", "1", ConvertErrorText("1e5000")},
};

TEST_F(ColorForm, AFailureNamesTheFirstBadFieldAndWritesNothing) {
    for (const Failure& row : kFailures) {
        // The buttons work in opposite directions, so the inputs of one are the outputs of the
        // other.
        const bool toA2 = std::string(row.button) == "Button1";
        TEdit* inputs[] = {toA2 ? &form.Edit("Edit1") : &form.Edit("Edit4"), toA2 ? &form.Edit("Edit2") : &form.Edit("Edit5"),
                           toA2 ? &form.Edit("Edit3") : &form.Edit("Edit6")};
        TEdit* outputs[] = {toA2 ? &form.Edit("Edit4") : &form.Edit("Edit1"), toA2 ? &form.Edit("Edit5") : &form.Edit("Edit2"),
                            toA2 ? &form.Edit("Edit6") : &form.Edit("Edit3")};
        inputs[0]->SetText(row.red);
        inputs[1]->SetText(row.green);
        inputs[2]->SetText(row.blue);
        // A marker no conversion could produce. In the "1,4e36" row red alone would convert to
        // 255, so a result written too early would replace it. The product there is about 3.57e38,
        // above the largest single of about 3.4e38.
        for (TEdit* edit : outputs) edit->SetText("old");
        EXPECT_EQ(form.Click(row.button), row.message) << row.red << "/" << row.green << "/" << row.blue;
        for (TEdit* edit : outputs) EXPECT_EQ(edit->Text(), "old");
    }
}

// 1e-50 is below the smallest positive single, about 1.4e-45, so it rounds to zero. Only values
// too large bring the overflow message.
TEST_F(ColorForm, TinyValuesBecomeZeroWithoutAMessage) {
    form.Edit("Edit1").SetText("1e-50");
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Edit("Edit4").Text(), "0");
}

}  // namespace
}  // namespace calc::color
