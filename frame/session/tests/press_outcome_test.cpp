// SPDX-License-Identifier: GPL-3.0-or-later
// A failed press names the field to correct by what failed, not by its text.
#include <gtest/gtest.h>

#include <string>

#include "frame/session/press_outcome.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

struct FaultCase {
    const char* field;
    const char* text;
    const char* button;
    const char* failing;  // EditN, "" for none
};

TEST(PressOutcome, NamesTheFieldWhoseTextOrValueFailed) {
    const FaultCase cases[] = {
        {"Edit1", "abc", "Button1", "Edit1"},
        {"Edit2", "1e-300", "Button1", ""},  // each read fine, the quotient overflows: no field to blame
        {"Edit5", "1e39", "Button3", "Edit5"},  // read before another field, then rounded to single
        {"Edit5", "abc", "Button2", ""},      // a zero division, whatever the fields hold
    };
    for (const FaultCase& test : cases) {
        SCOPED_TRACE(std::string(test.field) + "=" + test.text + " " + test.button);
        testkit::TestForm form;
        form.Edit("Edit1").SetText("3e38");
        form.Edit("Edit3").SetText("3e38");
        form.Edit("Edit2").SetText("1e-38");
        form.Edit(test.field).SetText(test.text);
        const PressOutcome outcome = Press(form, test.button);
        ASSERT_TRUE(outcome.Failed());
        EXPECT_EQ(outcome.field, test.failing);
        EXPECT_EQ(outcome.fieldLabel.empty(), std::string(test.failing).empty());
    }
}

TEST(PressOutcome, ASuccessNamesNoField) {
    testkit::TestForm form;
    form.Edit("Edit2").SetText("2");
    const PressOutcome outcome = Press(form, "Button1");
    EXPECT_FALSE(outcome.Failed());
    EXPECT_EQ(outcome.field, "");
}

TEST(PressOutcome, TheLabelIsWhatStandsBesideTheField) {
    testkit::TestForm form;
    form.Edit("Edit1").SetText("x");
    EXPECT_EQ(Press(form, "Button1").fieldLabel, form.AccessibleName(form.Edit("Edit1")));
}

}  // namespace
}  // namespace calc
