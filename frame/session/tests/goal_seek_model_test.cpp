// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek's Apply sets the answer to the question as it stands, never an earlier one.
#include <gtest/gtest.h>

#include <string>

#include "frame/session/goal_seek_model.h"
#include "frame/session/tests/applied_text.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

// Checks that an answer is applied only to the question and texts it was solved for. Solve gives
// the model the question with a snapshot of the form, then the outcome, and AppliedDamage reads
// back what Apply would set. The form divides damage by reload, so with a reload of 2 a target of
// 10 needs a damage of 20.
class GoalSeekModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Field("weapon.reload").SetText("2");
        question = {.result = "output", .target = "10", .input = "weapon.damage", .button = {},
                    .side = SeekSide::Nearest};
    }
    void Solve() {
        model.Solving(question, TakeFieldSnapshot(form));
        // The seek runs on a second form built from the same texts, so the values it tries never
        // reach the form that Apply is checked against.
        std::unique_ptr<TForm> copy = FormWithSnapshot(testkit::kTestProgramInfo, TakeFieldSnapshot(form), form.Settings());
        model.Solved(GoalSeek(*copy, SeekRequestFor(question)));
    }
    std::string AppliedDamage() const {
        return testkit::AppliedText(model, testkit::kTestProgramInfo, question, form, "Edit1");
    }

    testkit::TestForm form;
    SeekQuestion question;
    GoalSeekModel model;
};

TEST_F(GoalSeekModelTest, ApplySetsTheAnswerOnlyWhileItFitsTheQuestionAndTheTexts) {
    Solve();
    EXPECT_EQ(AppliedDamage(), "20");
    question.target = "30";  // "To value" edited after the solve
    EXPECT_EQ(AppliedDamage(), "(solve first)");
    Solve();
    EXPECT_EQ(AppliedDamage(), "60");
    form.Field("weapon.reload").SetText("3");  // the window's texts changed since
    EXPECT_EQ(AppliedDamage(), "(solve first)");
}

TEST_F(GoalSeekModelTest, TheQuestionIsRememberedAndASideChosenLaterKeepsTheAnswer) {
    EXPECT_FALSE(model.LastQuestion());
    Solve();
    ASSERT_TRUE(model.LastQuestion());
    EXPECT_EQ(*model.LastQuestion(), question);
    // The side changes in the model and in the question handed to Apply. 20 / 2 is exactly 10, so
    // the answer for "at least" is 20 as well.
    model.ChooseSide(SeekSide::AtLeast, form.Settings().decimalSeparator);
    question.side = SeekSide::AtLeast;
    EXPECT_EQ(model.LastQuestion()->side, SeekSide::AtLeast);
    EXPECT_EQ(AppliedDamage(), "20");
}

}  // namespace
}  // namespace calc
