// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling/unit1.h"

#include "frame/testing/box_texts.h"
#include "frame/testing/field_table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace calc::scaling {
namespace {

constexpr const char* kOverflow = calc::testkit::kOverflowText;
using calc::testkit::WithDot;

std::string Convert(const std::string& text) { return calc::testkit::ConvertErrorText(text); }

class ScalingWindow : public ::testing::Test {
protected:
    // Fills the three inputs, leaves a marker in the result and presses "Calculate".
    std::optional<std::string> Calculate(const std::string& scale, const std::string& size,
                                         const std::string& newSize) {
        form.scaleSod.SetText(scale);
        form.unitSize.SetText(size);
        form.newUnitSize.SetText(newSize);
        form.newScaleSod.SetText("old");
        return form.Click("Button1");
    }

    TForm1 form;
};

struct Row {
    const char* scale;
    const char* size;
    const char* newSize;
    const char* result;  // the new scaleSOD afterwards, comma separator
};

// Every row shows a result; a non-positive input shows the integer 0.
constexpr Row kRows[] = {
    {"0", "0", "0", "0"},
    {"1", "100", "150", "1,5"},
    {"2,5", "120", "150", "3,125"},
    {"1", "3", "3", "1"},
    {"1", "13", "7", "0,538461538461539"},
    {"3", "11", "13", "3,54545454545454"},
    {"0,75", "3", "1", "0,25"},
    {"1", "7", "58", "8,28571428571428"},  // the quotient is rounded before the product
    {"1", "0", "5", "0"},
    {"-1", "2", "3", "0"},
    {"1", "2", "-3", "0"},
    {"-,", "2", "3", "0"},         // negative zero is not positive
    {"1", "1e-500", "3", "0"},     // reads as a positive tiny value, rounds to 0
    {"1e-300", "1e300", "1", "0"}, // the quotient underflows quietly
    {"1e300", "1", "1e8", "1E308"},
};

TEST_F(ScalingWindow, EdgeCasesWithComma) {
    form.Settings().decimalSeparator = ",";
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.scale) + " " + row.size + " " + row.newSize);
        EXPECT_EQ(Calculate(row.scale, row.size, row.newSize), std::nullopt);
        EXPECT_EQ(form.newScaleSod.Text(), row.result);
    }
}

TEST_F(ScalingWindow, EdgeCasesWithDot) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.scale) + " " + row.size + " " + row.newSize);
        EXPECT_EQ(Calculate(WithDot(row.scale), WithDot(row.size), WithDot(row.newSize)),
                  std::nullopt);
        EXPECT_EQ(form.newScaleSod.Text(), WithDot(row.result));
    }
}

TEST_F(ScalingWindow, OtherSeparatorIsNoNumber) {
    form.Settings().decimalSeparator = ",";
    EXPECT_EQ(Calculate("2.5", "120", "150"), Convert("2.5"));
    form.Settings().decimalSeparator = ".";
    EXPECT_EQ(Calculate("2,5", "120", "150"), Convert("2,5"));
}

struct FaultRow {
    const char* scale;
    const char* size;
    const char* newSize;
    std::string message;
    const char* why;
};

// Each fault leaves the new scaleSOD as it was; the message tells which field was read first.
TEST_F(ScalingWindow, FaultsLeaveResultUnwritten) {
    const FaultRow rows[] = {
        {"abc", "2", "3", Convert("abc"), "the worked example"},
        {"", "2", "3", Convert(""), "an empty field"},
        {"x1", "x2", "x4", Convert("x1"), "the current scaleSOD is read first"},
        {"1", "x2", "x4", Convert("x2"), "the current unit size before the new one"},
        {"1", "2", "x4", Convert("x4"), "the new unit size last"},
        {"1e5000", "2", "3", Convert("1e5000"), "text quoted unchanged"},
        {"1e500", "x2", "3", kOverflow, "rounding faults before the next read"},
        {"1", "1e500", "x4", kOverflow, "rounding faults before the next read"},
        {"1", "2", "-1e500", kOverflow, "the sign does not help"},
        {"-1e500", "0", "0", kOverflow, "read faults come before the positivity test"},
        {"1e300", "1e-300", "1", kOverflow, "quotient beyond double"},
        {"1e300", "1", "1e300", kOverflow, "product beyond double"},
    };
    for (const FaultRow& row : rows) {
        SCOPED_TRACE(row.why);
        EXPECT_EQ(Calculate(row.scale, row.size, row.newSize), row.message);
        EXPECT_EQ(form.newScaleSod.Text(), "old");
    }
}

TEST_F(ScalingWindow, ResultFieldIsNeverRead) {
    EXPECT_EQ(Calculate("1", "100", "150"), std::nullopt);
    form.newScaleSod.SetText("not a number");
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.newScaleSod.Text(), "1.5");
}

TEST_F(ScalingWindow, NextClickComputesAfreshAfterAnError) {
    EXPECT_EQ(Calculate("abc", "2", "3"), Convert("abc"));
    EXPECT_EQ(Calculate("1", "2", "3"), std::nullopt);
    EXPECT_EQ(form.newScaleSod.Text(), "1.5");
    EXPECT_EQ(form.scaleSod.Text(), "1");  // inputs are never rewritten
}

TEST(ScalingFields, TheTableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
}

// Each key names the label a user reads beside its field.
TEST(ScalingFields, KeysFollowTheLabels) {
    const TForm1 form;
    const struct {
        const TEdit& field;
        const char* label;
    } rows[] = {
        {form.scaleSod, "Current scaleSOD"},
        {form.unitSize, "Current unit size"},
        {form.newScaleSod, "New scaleSOD"},
        {form.newUnitSize, "New unit size"},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(form.AccessibleName(row.field), row.label) << form.KeyOf(row.field);
    }
}

// The result is created after its captionless frame, so it is drawn over it,
// and it lies within it.
TEST(ScalingLayout, ResultLiesAboveItsCaptionlessFrame) {
    TForm1 form;
    const auto& controls = form.Controls();
    const auto indexOf = [&controls](const TControl& control) {
        for (std::size_t i = 0; i < controls.size(); ++i) {
            if (controls[i].get() == &control) {
                return i;
            }
        }
        return controls.size();
    };
    const TControl& frame = *form.Find("GroupBox1");
    EXPECT_GT(indexOf(form.newScaleSod), indexOf(frame));
    const ControlLayout& group = frame.Layout();
    const ControlLayout& result = form.newScaleSod.Layout();
    EXPECT_EQ(group.text, "");
    EXPECT_TRUE(result.parent.empty());  // drawn over the frame, not inside it
    EXPECT_GT(result.left, group.left);
    EXPECT_LT(result.left + result.width, group.left + group.width);
    EXPECT_GT(result.top, group.top);
    EXPECT_LT(result.top + result.height, group.top + group.height);
}

}  // namespace
}  // namespace calc::scaling
