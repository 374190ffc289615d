// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "frame/testing/box_texts.h"
#include "frame/testing/field_table_checks.h"
#include "crewloss/unit1.h"

namespace calc::crewloss {
namespace {

using testkit::ConvertErrorText;
using testkit::kInvalidOpText;
using testkit::kOverflowText;

// Tests the calculator's form without a window: its field table, the figures a click writes, the
// faults a click reports and the placing of its controls. CrewLossWindow gives each test a fresh
// form; Enter() fills Edit1 to Edit7, Click() runs the handler and returns a message on failure,
// and Results() reads Edit8 to Edit13. Inside a test the rows share one form, so texts and the
// separator carry over from row to row unless they are set again.
TEST(CrewLossFields, TableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
}

using Inputs = std::array<const char*, 7>;   // Edit1 to Edit7
using Outputs = std::array<std::string, 6>;  // Edit8 to Edit13

class CrewLossWindow : public ::testing::Test {
protected:
    void Enter(const Inputs& inputs) {
        for (std::size_t i = 0; i < inputs.size(); ++i) {
            form.Edit("Edit" + std::to_string(i + 1)).SetText(inputs[i]);
        }
    }
    Outputs Results() const {
        Outputs texts;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            // Results start at Edit8, so index 0 is the shields-up loss per shot and index 5 is
            // Edit13.
            texts[i] = form.Edit("Edit" + std::to_string(i + 8)).Text();
        }
        return texts;
    }

    TForm1 form;
};

struct ClickCase {
    const char* separator;
    Inputs inputs;  // damageBase, damageVariance, damageThreshold, shield and hull modifier, reloadRate, hitChance
    Outputs expected;
    const char* note;
};

// In the row with threshold 9.5 the samples run from 9 to 11 in steps of 0.1. Those above the
// threshold lose 0.1 to 1.5, which add up to 12; times the modifier 2 and over all 21 samples that
// is 24 / 21 = 1.142857. Five shots at hit chance 0.5 make 2.857 in 10 seconds.
const ClickCase kClickCases[] = {
    {".", {"0", "0", "0", "0", "0", "0", "0"}, {"0", "0", "0", "0", "0", "0"}, "the initial texts"},
    {".", {"10", "1", "0", "1", "2", "2", "0.5"}, {"10", "25", "75", "20", "50", "150"},
     "21 samples averaged over 21: the mean loss, 9.9999999999999964"},
    {",", {"1", "1", "0", "1", "2", "2", "0,5"}, {"0,95", "2,375", "7,125", "1,9", "4,75", "14,25"},
     "20 samples, the first at the threshold"},
    {".", {"10", "1", "9.5", "2", "1", "2", "0.5"},
     {"1.14285714285714", "2.85714285714284", "8.57142857142852", "0.571428571428568", "1.42857142857142",
      "4.28571428571426"},
     "only samples above the threshold cost crew"},
    {".", {"100", "0", "50", "0.5", "1", "4", "0.8"}, {"25", "40", "140", "50", "80", "280"}, "no spread: 2 and 7 shots"},
    {".", {"50", "0", "100", "0.5", "1", "4", "0.8"}, {"0", "0", "0", "0", "0", "0"},
     "no spread below the threshold costs nothing"},
    {".", {"10", "0.04", "5", "1", "2", "2", "0.5"}, {"4.96", "12.4", "37.2", "9.92", "24.8", "74.4"},
     "one sample is its own average"},
    {".", {"10", "-1", "0", "1", "2", "2", "0.5"}, {"0", "0", "0", "0", "0", "0"}, "negative variance"},
    {".", {"10", "1", "0", "1", "2", "2", "0"}, {"10", "0", "0", "20", "0", "0"}, "hit chance 0"},
    {".", {"10", "1", "0", "1", "2", "-3", "0.5"}, {"10", "0", "0", "20", "0", "0"}, "a weapon that never fires"},
    {",", {"1e16", "1", "0", "1", "2", "2", "0,5"}, {"1E16", "2,5E16", "7,5E16", "2E16", "5E16", "1,5E17"},
     "a spread where 0.1 no longer moves a sample"},
};

TEST_F(CrewLossWindow, ClickWritesSixFigures) {
    for (const ClickCase& row : kClickCases) {
        SCOPED_TRACE(row.note);
        // The separator governs both how the inputs are read and how the results are written, so
        // it must be set before the click.
        form.Settings().decimalSeparator = row.separator;
        Enter(row.inputs);
        EXPECT_EQ(form.Click("Button1"), std::nullopt);
        EXPECT_EQ(Results(), row.expected);
    }
}

struct FaultCase {
    const char* separator;
    Inputs inputs;
    std::string message;
    const char* note;
};

// Every read and every figure comes before the first write, so a failing click
// leaves all six results as the previous click wrote them.
TEST_F(CrewLossWindow, AFailingClickLeavesAllSixResults) {
    const Inputs good = {"10", "1", "0", "1", "2", "2", "0.5"};
    // The overflow rows pass double's largest value, about 1.8e308, at different points. 1e308 +
    // 1e308 is too large already as the top of the spread. A mean of 1.5e6 x 1e302 = 1.5e308 still
    // fits, but two shots at 0.8 make 2.4e308. In the last row 10 / 1e-300 gives 1e301 shots, far
    // more than a 64-bit integer holds.
    const FaultCase cases[] = {
        {".", {"10", "1", "0", "1", "2", "2", "x"}, ConvertErrorText("x"), "hit chance no number"},
        {".", {"", "1", "0", "1", "2", "2", "0.5"}, ConvertErrorText(""), "an empty field"},
        {",", {"10", "1", "0", "1", "2", "2", "0.5"}, ConvertErrorText("0.5"), "the wrong separator"},
        {".", {"a", "1e500", "0", "1", "2", "2", "0.5"}, ConvertErrorText("a"),
         "reading stops at the first bad field"},
        {".", {"10", "1e500", "0", "1", "2", "2", "x"}, kOverflowText,
         "each value is rounded to double before the next field is read"},
        {".", {"10", "1", "0", "1", "1e308", "2", "0.5"}, kOverflowText,
         "the shields-down loss overflows after the shields-up one stands"},
        {".", {"1e308", "1e308", "0", "1", "2", "2", "0.5"}, kOverflowText, "the top of the spread"},
        {".", {"1.5e6", "1e6", "0", "1e302", "1e302", "4", "0.8"}, kOverflowText,
         "a stepped sum infinite long before the bound; the mean fits, its time figures do not"},
        {".", {"10", "1", "0", "1", "2", "1e-300", "0.5"}, kInvalidOpText,
         "a shot count beyond 64 bits"},
    };
    for (const FaultCase& row : cases) {
        SCOPED_TRACE(row.note);
        // The row with the comma leaves that separator set; without this reset the next row's good
        // inputs would fail on "0.5".
        form.Settings().decimalSeparator = ".";
        Enter(good);
        ASSERT_EQ(form.Click("Button1"), std::nullopt);
        // Taken after a click that succeeded, so the comparison below is against real figures and
        // not the initial zeros.
        const Outputs before = Results();
        form.Settings().decimalSeparator = row.separator;
        Enter(row.inputs);
        EXPECT_EQ(form.Click("Button1"), row.message);
        EXPECT_EQ(Results(), before);
    }
}

// A click never reads the result boxes, so text there that is no number cannot make it fail.
TEST_F(CrewLossWindow, TextTypedIntoAResultIsReplacedByTheNextClick) {
    Enter({"100", "0", "50", "0.5", "1", "4", "0.8"});
    form.Edit("Edit8").SetText("not a number");
    form.Edit("Edit13").SetText("");
    ASSERT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(Results(), (Outputs{"25", "40", "140", "50", "80", "280"}));
}

// The name must be that of a control on the form, because the result of Find() is dereferenced at
// once.
const ControlLayout& LayoutOf(const TForm& form, std::string_view name) { return form.Find(name)->Layout(); }

// The position in Controls() stands for the drawing order: a higher index lies on top. An unknown
// name gives the size of the list, one past the last control.
std::size_t CreationIndex(const TForm& form, std::string_view name) {
    const auto& controls = form.Controls();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        if (controls[i]->Name() == name) {
            return i;
        }
    }
    return controls.size();
}

TEST_F(CrewLossWindow, EachResultSitsOnItsRowLabelsLineOverTheBox) {
    const struct {
        const char* edit;
        const char* label;
    } rows[] = {{"Edit8", "Label12"}, {"Edit9", "Label13"}, {"Edit10", "Label14"},
                {"Edit11", "Label8"}, {"Edit12", "Label9"}, {"Edit13", "Label10"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.edit);
        const ControlLayout& edit = LayoutOf(form, row.edit);
        const ControlLayout& label = LayoutOf(form, row.label);
        // The label has to sit inside a group box, since the next step looks up that box by the
        // parent's name.
        ASSERT_FALSE(label.parent.empty());
        const ControlLayout& box = LayoutOf(form, label.parent);
        EXPECT_TRUE(edit.parent.empty()) << "results belong to the window";
        // A label's top counts from its box and a result's top from the window. For Edit8 that is
        // 280 + 24 = 304.
        EXPECT_EQ(edit.top, box.top + label.top);
        EXPECT_GT(CreationIndex(form, row.edit), CreationIndex(form, box.name)) << "drawn over the box";
    }
}

TEST_F(CrewLossWindow, Label11IsCoveredByTheShieldsDownBox) {
    const ControlLayout& label = LayoutOf(form, "Label11");
    const ControlLayout& box = LayoutOf(form, "GroupBox1");
    EXPECT_TRUE(label.parent.empty());
    EXPECT_GE(label.left, box.left);
    EXPECT_GE(label.top, box.top);
    EXPECT_LE(label.left + label.width, box.left + box.width);
    EXPECT_LE(label.top + label.height, box.top + box.height);
    // Lying inside the box's bounds hides the label only if the box is drawn after it.
    EXPECT_LT(CreationIndex(form, "Label11"), CreationIndex(form, "GroupBox1"));
}

}  // namespace
}  // namespace calc::crewloss
