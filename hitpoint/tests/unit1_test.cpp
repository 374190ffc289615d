// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/unit1.h"

#include "frame/testing/box_texts.h"
#include "frame/testing/field_table_checks.h"
#include "frame/testing/locale_loop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace calc::hitpoint {
namespace {

// Drives TForm1 without a window: fields are filled by name, a button is clicked, and the texts
// left behind are compared. Click returns nullopt when the handler finished and the error text
// when it failed. HitPointForm holds the form and the helpers, and serves both a plain gtest
// fixture and one that repeats its tests for each separator. Where a test must show that nothing
// was written, the output fields hold a marker such as "old" before the press.
constexpr const char* kOverflow = calc::testkit::kOverflowText;

std::string Convert(const std::string& text) { return calc::testkit::ConvertErrorText(text); }

// The same index in this array and in kPercentFields means the same subsystem row: Edit2 goes with
// Edit8, Edit7 with Edit13. Calculate and the expected columns depend on that order.
const std::array<const char*, 6> kResultFields = {"Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7"};
const std::array<const char*, 6> kPercentFields = {"Edit8",  "Edit9",  "Edit10",
                                                    "Edit11", "Edit12", "Edit13"};
const std::array<const char*, 3> kReloadFields = {"Edit14", "Edit15", "Edit16"};

TEST(HitPointFields, TableIsSound) {
    const TForm1 form;
    testkit::ExpectSoundFieldTable(form);
}

// The base is a parameter so that TEST_F and TEST_P suites share these helpers. gtest builds a new
// fixture for each test, so no field text carries over from one test to the next.
template <typename TestBase>
class HitPointForm : public TestBase {
protected:
    void Set(const char* field, const std::string& text) { form.Edit(field).SetText(text); }
    std::string Text(const char* field) const { return form.Edit(field).Text(); }

    // Hull and six percentages in; the result column marked so that a write shows.
    std::optional<std::string> Calculate(const std::string& hull,
                                         const std::array<std::string, 6>& percentages) {
        Set("Edit1", hull);
        for (std::size_t row = 0; row < 6; ++row) {
            Set(kPercentFields[row], percentages[row]);
            Set(kResultFields[row], "old");
        }
        return form.Click("Button1");
    }

    // Follows the order of kResultFields, so a whole column is compared in one step and a mismatch
    // shows all six texts.
    std::vector<std::string> Results() const {
        std::vector<std::string> texts;
        for (const char* field : kResultFields) {
            texts.push_back(Text(field));
        }
        return texts;
    }

    TForm1 form;
};

using HitPointWindow = HitPointForm<::testing::Test>;

// The same cases under the dot and the comma; '#' stands for the separator.
class HitPointInLocale : public HitPointForm<testkit::InLocale> {
protected:
    // The form has to read and write with the same separator that Local() puts into the texts;
    // otherwise the typed numbers and the expected results would not match it.
    HitPointInLocale() { form.Settings().decimalSeparator = Separator(); }
};

INSTANTIATE_TEST_SUITE_P(Separators, HitPointInLocale, testkit::BothSeparators(), testkit::SeparatorName);

// Button1 multiplies zeros, while Button2 and Button3 meet a zero divisor, for which
// ReloadQuotient returns 0 instead of dividing.
TEST_F(HitPointWindow, EveryButtonGivesZeroRightAfterStart) {
    EXPECT_EQ(form.Click("Button1"), std::nullopt);
    EXPECT_EQ(form.Click("Button2"), std::nullopt);
    EXPECT_EQ(form.Click("Button3"), std::nullopt);
    for (const TEdit* edit : form.Edits()) {
        EXPECT_EQ(edit->Text(), "0") << edit->Name();
    }
}

struct SubsystemRow {
    // Passed on without Local(), so a hull value here must not contain '#'.
    const char* hull;
    std::array<std::string, 6> percentages;
    std::vector<std::string> results;
};

// The last row covers the unusual inputs for a hull of 1000000: a negative share and one above 100
// % are computed as they stand, 1e-300 % gives 1E-296, and "#5" without a leading digit reads as
// one half and gives 5000.
const SubsystemRow kSubsystemRows[] = {
    {"1000", {"10", "25", "5", "20", "2#5", "7"}, {"100", "250", "50", "200", "25", "70"}},
    {"3333",
     {"33", "1", "0#1", "12#5", "50", "100"},
     {"1099#89", "33#33", "3#333", "416#625", "1666#5", "3333"}},
    {"1000000", {"0#7", "0", "-5", "1e-300", "150", "#5"}, {"7000", "0", "-50000", "1E-296", "1500000", "5000"}},
};

TEST_P(HitPointInLocale, SubsystemHitPoints) {
    for (const SubsystemRow& row : kSubsystemRows) {
        SCOPED_TRACE(row.hull);
        std::array<std::string, 6> percentages;
        std::vector<std::string> results;
        for (std::size_t i = 0; i < 6; ++i) {
            percentages[i] = Local(row.percentages[i]);
            results.push_back(Local(row.results[i]));
        }
        EXPECT_EQ(Calculate(row.hull, percentages), std::nullopt);
        EXPECT_EQ(Results(), results);
    }
}

// One arrow press: fills the fields given, presses, returns what the field written shows.
struct ReloadStep {
    const char* button;
    const char* maximum;  // Edit14
    const char* other;    // Edit15 for "----->", Edit16 for "<-----"
    const char* shown;
};

// 100 / 3 is shown with 15 significant digits. The signs follow ordinary division, so -7 / -2
// gives 3.5, and 1e-300 / 1e300 is too small for a double and shows as 0.
constexpr ReloadStep kReloadSteps[] = {
    {"Button2", "100", "8", "12#5"},
    {"Button3", "100", "12#5", "8"},
    {"Button2", "100", "3", "33#3333333333333"},
    {"Button3", "100", "-4", "-25"},
    {"Button2", "0", "5", "0"},
    {"Button3", "0", "0", "0"},
    {"Button2", "100", "0", "0"},   // a zero divisor is not divided by
    {"Button3", "100", "-0", "0"},  // nor is negative zero
    {"Button2", "-7", "-2", "3#5"},
    {"Button3", "1e-300", "1e300", "0"},  // underflow is quiet
};

TEST_P(HitPointInLocale, ReloadConversion) {
    for (const ReloadStep& step : kReloadSteps) {
        // Button2 divides by the time in Edit15 and writes the rate to Edit16; Button3 swaps the
        // two fields.
        const bool toRate = std::string(step.button) == "Button2";
        TEdit& input = form.Edit(toRate ? "Edit15" : "Edit16");
        TEdit& output = form.Edit(toRate ? "Edit16" : "Edit15");
        SCOPED_TRACE(std::string(step.button) + " " + step.maximum + " " + step.other);
        form.Edit("Edit14").SetText(Local(step.maximum));
        input.SetText(Local(step.other));
        EXPECT_EQ(form.Click(step.button), std::nullopt);
        EXPECT_EQ(output.Text(), Local(step.shown));
        EXPECT_EQ(input.Text(), Local(step.other));  // inputs are never rewritten
    }
}

TEST_F(HitPointWindow, ArrowsFeedEachOther) {
    Set("Edit14", "100");
    Set("Edit15", "8");
    EXPECT_EQ(form.Click("Button2"), std::nullopt);
    EXPECT_EQ(Text("Edit16"), "12.5");
    // Without this the 8 typed above would still be there, and the check could not tell whether
    // Button3 wrote anything.
    Set("Edit15", "stale");
    EXPECT_EQ(form.Click("Button3"), std::nullopt);
    EXPECT_EQ(Text("Edit15"), "8");

    // With a maximum of 0 the round trip loses the time: 0 / 5 gives a rate of 0, and that zero
    // divisor then gives a time of 0, not 5.
    Set("Edit14", "0");
    Set("Edit15", "5");
    EXPECT_EQ(form.Click("Button2"), std::nullopt);
    EXPECT_EQ(form.Click("Button3"), std::nullopt);
    EXPECT_EQ(Text("Edit15"), "0");
}

// Each handler touches only its own fields: the others hold non-numbers and stay so.
TEST_F(HitPointWindow, HandlersReadAndWriteOnlyTheirOwnFields) {
    for (const char* field : kReloadFields) {
        Set(field, "reload");
    }
    EXPECT_EQ(Calculate("1000", {"10", "25", "5", "20", "2.5", "7"}), std::nullopt);
    for (const char* field : kReloadFields) {
        EXPECT_EQ(Text(field), "reload") << field;
    }

    // This overwrites the reload fields too, so Edit14 and Edit15 get numbers again below, while
    // Edit16 keeps a text that would fail Button2 if it were read.
    for (const TEdit* edit : form.Edits()) {
        form.Edit(edit->Name()).SetText("subsystem");
    }
    Set("Edit14", "100");
    Set("Edit15", "8");
    EXPECT_EQ(form.Click("Button2"), std::nullopt);  // Edit16 is not read
    EXPECT_EQ(Text("Edit16"), "12.5");
    Set("Edit15", "no number");
    EXPECT_EQ(form.Click("Button3"), std::nullopt);  // Edit15 is not read
    EXPECT_EQ(Text("Edit15"), "8");
    // The hull field and the first and last field of each column stand in for all thirteen
    // subsystem fields.
    for (const char* field : {"Edit1", "Edit2", "Edit7", "Edit8", "Edit13"}) {
        EXPECT_EQ(Text(field), "subsystem") << field;
    }
}

// Edit1, then Edit8 to Edit13: with every field from some point on invalid, the
// message quotes the first of them and no result is written.
TEST_F(HitPointWindow, CalculateReadsInOrderAndStopsAtFirstBadField) {
    // Position 0 is the hull and position i is percentage i - 1; the loop below uses that shift to
    // place the bad texts.
    const std::vector<const char*> readOrder = {"Edit1", "Edit8", "Edit9", "Edit10",
                                                "Edit11", "Edit12", "Edit13"};
    // For first = 2 the hull and Edit8 are good and Edit9 to Edit13 are bad, so the message must
    // quote "bad Edit9". As each bad text carries its field's name, a changed reading order shows
    // up as another name.
    for (std::size_t first = 0; first < readOrder.size(); ++first) {
        SCOPED_TRACE(readOrder[first]);
        std::array<std::string, 6> percentages = {"1", "2", "3", "4", "5", "6"};
        std::string hull = "100";
        for (std::size_t i = first; i < readOrder.size(); ++i) {
            const std::string bad = std::string("bad ") + readOrder[i];
            (i == 0 ? hull : percentages[i - 1]) = bad;
        }
        EXPECT_EQ(Calculate(hull, percentages), Convert(std::string("bad ") + readOrder[first]));
        EXPECT_EQ(Results(), std::vector<std::string>(6, "old"));
    }
}

TEST_F(HitPointWindow, CalculateFaultsLeaveAllRowsUnwritten) {
    struct Fault {
        const char* hull;
        std::array<std::string, 6> percentages;
        std::string message;
        const char* why;
    };
    // 1e500 can be read as an extended number but does not fit a double, so the overflow is
    // reported before the x in a later field is reached. In the last two cases each input fits,
    // but 1000 % of 1e308 is 1e309.
    const Fault faults[] = {
        {"1000", {"1", "2", "3", "4", "5", "x"}, Convert("x"), "a non-number in Edit13"},
        {"", {"1", "2", "3", "4", "5", "6"}, Convert(""), "an empty field"},
        {"1e500", {"x", "2", "3", "4", "5", "6"}, kOverflow, "rounding faults before the next read"},
        {"1", {"1", "-1e500", "x", "4", "5", "6"}, kOverflow, "rounding faults before the next read"},
        {"1e308", {"1", "2", "3", "4", "5", "1000"}, kOverflow, "the last row overflows"},
        {"-1e308", {"1000", "2", "3", "4", "5", "6"}, kOverflow, "the first row overflows"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.why);
        EXPECT_EQ(Calculate(fault.hull, fault.percentages), fault.message);
        // The case where only the last row overflows matters most: five good results already exist
        // by then, and a handler that wrote row by row would have replaced their markers.
        EXPECT_EQ(Results(), std::vector<std::string>(6, "old"));
    }
}

TEST_F(HitPointWindow, ArrowFaultsLeaveTheirOutputUnwritten) {
    struct Fault {
        const char* button;
        const char* maximum;
        const char* divisor;
        std::string message;
    };
    // Where both inputs are bad, the maximum's error wins, even when it is an overflow and the
    // divisor is no number. "1e-500x" is rejected as text because of its trailing x, rather than
    // rounding quietly to 0. In the last two cases both inputs are fine and the quotient, 1e600 in
    // size, is what overflows.
    const Fault faults[] = {
        {"Button2", "x14", "x15", Convert("x14")},  // Edit14 is read first
        {"Button2", "100", "x15", Convert("x15")},
        {"Button3", "x14", "x16", Convert("x14")},
        {"Button3", "100", "x16", Convert("x16")},
        {"Button2", "1e500", "x15", kOverflow},
        {"Button3", "100", "1e-500x", Convert("1e-500x")},
        {"Button2", "1e300", "1e-300", kOverflow},
        {"Button3", "-1e300", "1e-300", kOverflow},
    };
    for (const Fault& fault : faults) {
        const bool toRate = std::string(fault.button) == "Button2";
        SCOPED_TRACE(std::string(fault.button) + " " + fault.maximum + " " + fault.divisor);
        Set("Edit14", fault.maximum);
        Set(toRate ? "Edit15" : "Edit16", fault.divisor);
        Set(toRate ? "Edit16" : "Edit15", "old");
        EXPECT_EQ(form.Click(fault.button), fault.message);
        EXPECT_EQ(Text(toRate ? "Edit16" : "Edit15"), "old");
    }
}

}  // namespace
}  // namespace calc::hitpoint
