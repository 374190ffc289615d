#include "unit1.h"

#include "testing/box_texts.h"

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
        form.Edit1.SetText(scale);
        form.Edit2.SetText(size);
        form.Edit4.SetText(newSize);
        form.Edit3.SetText("old");
        return form.Click("Button1");
    }

    TForm1 form;
};

struct Row {
    const char* scale;
    const char* size;
    const char* newSize;
    const char* result;  // Edit3 afterwards, comma separator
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
        EXPECT_EQ(form.Edit3.Text(), row.result);
    }
}

TEST_F(ScalingWindow, EdgeCasesWithDot) {
    for (const Row& row : kRows) {
        SCOPED_TRACE(std::string(row.scale) + " " + row.size + " " + row.newSize);
        EXPECT_EQ(Calculate(WithDot(row.scale), WithDot(row.size), WithDot(row.newSize)),
                  std::nullopt);
        EXPECT_EQ(form.Edit3.Text(), WithDot(row.result));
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

// Each fault leaves Edit3 as it was; the message tells which field was read first.
TEST_F(ScalingWindow, FaultsLeaveResultUnwritten) {
    const FaultRow rows[] = {
        {"abc", "2", "3", Convert("abc"), "the worked example"},
        {"", "2", "3", Convert(""), "an empty field"},
        {"x1", "x2", "x4", Convert("x1"), "Edit1 is read first"},
        {"1", "x2", "x4", Convert("x2"), "Edit2 before Edit4"},
        {"1", "2", "x4", Convert("x4"), "Edit4 last"},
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
        EXPECT_EQ(form.Edit3.Text(), "old");
    }
}

TEST_F(ScalingWindow, ResultFieldIsNeverRead) {
    EXPECT_EQ(Calculate("1", "100", "150"), std::nullopt);
    form.Edit3.SetText("not a number");
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Edit3.Text(), "1.5");
}

TEST_F(ScalingWindow, NextClickComputesAfreshAfterAnError) {
    EXPECT_EQ(Calculate("abc", "2", "3"), Convert("abc"));
    EXPECT_EQ(Calculate("1", "2", "3"), std::nullopt);
    EXPECT_EQ(form.Edit3.Text(), "1.5");
    EXPECT_EQ(form.Edit1.Text(), "1");  // inputs are never rewritten
}

TEST(ScalingLayout, ResultLiesAboveItsCaptionlessFrame) {
    TForm1 form;
    EXPECT_EQ(form.Layout().applicationTitle, "Scaling Calculator");
    EXPECT_EQ(form.Layout().caption, "Scaling Calculator");
    std::vector<std::string> order;
    for (const auto& control : form.Controls()) {
        order.emplace_back(control->Name());
    }
    EXPECT_EQ(order, (std::vector<std::string>{"Label1", "Label2", "Label3", "Label4", "GroupBox1",
                                               "Edit1", "Edit2", "Edit3", "Edit4", "Button1"}));
    const ControlLayout& group = form.Find("GroupBox1")->Layout();
    const ControlLayout& result = form.Edit3.Layout();
    EXPECT_EQ(group.text, "");
    EXPECT_TRUE(result.parent.empty());  // drawn over the frame, not inside it
    EXPECT_GT(result.left, group.left);
    EXPECT_LT(result.left + result.width, group.left + group.width);
    EXPECT_GT(result.top, group.top);
    EXPECT_LT(result.top + result.height, group.top + group.height);
}

}  // namespace
}  // namespace calc::scaling
