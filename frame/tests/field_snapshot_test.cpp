// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "frame/form/field_snapshot.h"
#include "frame/testing/multiplier.h"

namespace calc {
namespace {

class FieldSnapshotTest : public ::testing::Test {
protected:
    FieldSnapshotTest() {
        form.Field("number").SetText("3");
        taken = TakeFieldSnapshot(form);
    }
    testkit::Multiplier form;
    FieldSnapshot taken;
};

TEST_F(FieldSnapshotTest, TakesEveryFieldByEditNAndNoticesAnyChange) {
    EXPECT_EQ(taken, (FieldSnapshot{{"Edit1", "3"}, {"Edit2", "1"}, {"Edit3", "0"}, {"Edit4", "0"}}));
    EXPECT_TRUE(HoldsFieldSnapshot(form, taken));
    form.Field("product").SetText("0 ");
    EXPECT_FALSE(HoldsFieldSnapshot(form, taken));
    EXPECT_EQ(ChangedFields(form, taken), (FieldSnapshot{{"Edit3", "0 "}}));
    // A snapshot of only some fields is no whole form's.
    EXPECT_FALSE(HoldsFieldSnapshot(form, FieldSnapshot{{"Edit1", "3"}}));
}

TEST_F(FieldSnapshotTest, AppliesByKeyOrEditNAndLeavesOtherFieldsAlone) {
    form.Field("factor").SetText("9");
    ApplyFieldSnapshot(form, {{"number", "4"}, {"Edit3", "x"}});
    EXPECT_EQ(TakeFieldSnapshot(form), (FieldSnapshot{{"Edit1", "4"}, {"Edit2", "9"}, {"Edit3", "x"}, {"Edit4", "0"}}));
    EXPECT_THROW(ApplyFieldSnapshot(form, {{"numbr", "1"}}), std::out_of_range);
}

// Reset fields brings back the layout's texts, not the ones the form holds now.
TEST_F(FieldSnapshotTest, TheInitialSnapshotIsTheLayoutsTexts) {
    EXPECT_EQ(InitialFieldSnapshot(form), (FieldSnapshot{{"Edit1", "0"}, {"Edit2", "1"}, {"Edit3", "0"}, {"Edit4", "0"}}));
}

// Goal seek and saves press buttons on such a copy: it reads with the window's separator.
TEST_F(FieldSnapshotTest, AFreshFormHoldsTheTextsAndTheSeparator) {
    const std::unique_ptr<TForm> copy =
        FormWithSnapshot(testkit::MultiplierProgram(), {{"Edit1", "0,5"}, {"Edit2", "3"}}, NumberSettings{","});
    ASSERT_FALSE(copy->Click("Button1").has_value());
    EXPECT_EQ(copy->Field("product").Text(), "1,5");
}

}  // namespace
}  // namespace calc
