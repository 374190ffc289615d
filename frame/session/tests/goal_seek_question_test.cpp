// SPDX-License-Identifier: GPL-3.0-or-later
// The Goal seek dialog's newer boxes at the model: the searched range, another
// result as the target, a step, and what the dialog says and checks about them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "frame/form/program_info.h"
#include "frame/goal_seek/tests/fake_form.h"
#include "frame/session/goal_seek_model.h"
#include "frame/session/seek_outcome_text.h"
#include "frame/session/seek_question_check.h"
#include "frame/session/tests/applied_text.h"

namespace calc {
namespace {

using testkit::FakeForm;
using testkit::Numeric;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// y = 3x meets z = 50 - x at x = 12.5 (y = z = 37.5); any x may be typed.
std::unique_ptr<TForm> MeetingForm() {
    return std::make_unique<FakeForm>(Numeric([](double x) { return 3 * x; }),
                                      Numeric([](double x) { return 50 - x; }));
}
// y = 2x with x a percentage, from 0 to 100.
std::unique_ptr<TForm> PercentForm() {
    return std::make_unique<FakeForm>(Numeric([](double x) { return 2 * x; }), testkit::kPercentWindow);
}

class SeekQuestionTest : public ::testing::Test {
protected:
    void Use(std::unique_ptr<TForm> (*create)()) {
        program.createForm = create;
        form = create();
    }
    const SeekOutcome& Solve() {
        model.Solving(question, TakeFieldSnapshot(*form));
        std::unique_ptr<TForm> copy = FormWithSnapshot(program, TakeFieldSnapshot(*form), form->Settings());
        model.Solved(GoalSeek(*copy, SeekRequestFor(question)));
        return *model.Outcome();
    }
    // x as Apply would set it, or why it would not.
    std::string AppliedX() const { return testkit::AppliedText(model, program, question, *form, "Edit1"); }

    ProgramInfo program{"fakecalc", MeetingForm};
    std::unique_ptr<TForm> form = MeetingForm();
    SeekQuestion question{.result = "y", .target = "", .input = "x"};
    GoalSeekModel model;
};

TEST_F(SeekQuestionTest, AnotherResultOnAStepAnswersWithTheMultipleOnTheAskedSide) {
    question.againstResult = true;
    question.otherResult = "z";
    question.step = "1";
    const SeekOutcome& outcome = Solve();
    ASSERT_TRUE(outcome.solved) << outcome.reason;
    EXPECT_EQ(AppliedX(), "13");  // y = 39 ≥ z = 37
    const std::string text = OutcomeText(question, outcome);
    EXPECT_THAT(text, StartsWith("Apply sets x to 13, giving y = 39 against z = 37."));
    EXPECT_THAT(text, HasSubstr("\nAt x = 13 y is 39 against 37, at 12 36 against 38.\n"));
    EXPECT_EQ(ShownResult(question, *outcome.atMostSide), "36 against 38");

    model.ChooseSide(SeekSide::AtMost, form->Settings().decimalSeparator);
    question.side = SeekSide::AtMost;
    EXPECT_EQ(AppliedX(), "12");
}

TEST_F(SeekQuestionTest, TheRangeBoxesNarrowTheSearchAndANoAnswerSaysWhatWasSearched) {
    Use(PercentForm);
    question.target = "50";
    EXPECT_EQ(AppliedX(), "(solve first)");
    Solve();
    EXPECT_EQ(AppliedX(), "25");

    question.to = "20";
    const SeekOutcome& outcome = Solve();
    EXPECT_FALSE(outcome.solved);
    EXPECT_THAT(OutcomeText(question, outcome), HasSubstr("x from 0 to 20"));
    question.from = "30";
    question.to = "40";  // a range beyond the answer on the other side
    EXPECT_THAT(OutcomeText(question, Solve()), HasSubstr("x from 30 to 40"));
}

TEST_F(SeekQuestionTest, EmptyRangeBoxesShowTheInputsDomain) {
    EXPECT_EQ(SearchRangeHints(*form, "x").from, "no limit (domain)");
    EXPECT_EQ(SearchRangeHints(*form, "x").to, "no limit (domain)");
    Use(PercentForm);
    form->Settings().decimalSeparator = ",";
    EXPECT_EQ(SearchRangeHints(*form, "Edit1").from, "0 (domain)");
    EXPECT_EQ(SearchRangeHints(*form, "x").to, "100 (domain)");
}

TEST_F(SeekQuestionTest, ABoxThatCannotBeAskedIsNamedWithWhatToDo) {
    Use(PercentForm);
    const struct {
        SeekQuestion question;
        const char* problem;  // the sentence's start; nullptr: it can be asked
        SeekBox box = SeekBox::From;
    } cases[] = {
        {{.result = "y", .target = "5", .input = "x", .from = "abc"}, "From: 'abc' is no number. Type one, or leave"},
        {{.result = "y", .target = "5", .input = "x", .to = "1e999"}, "To: '1e999' is no number.", SeekBox::To},
        {{.result = "y", .target = "5", .input = "x", .from = "30", .to = "10"},
         "From (30) lies above To (10): swap them"},
        {{.result = "y", .target = "5", .input = "x", .from = "150"},
         "From (150) lies above To (the domain's highest, 100)"},
        {{.result = "y", .target = "5", .input = "x", .to = "-1"}, "From (the domain's lowest, 0) lies above To (-1)"},
        {{.result = "y", .target = "5", .input = "x", .step = "0"}, "Round to: '0' is no step. Type a number above 0", SeekBox::Step},
        {{.result = "y", .target = "5", .input = "x", .step = "-1"}, "Round to: '-1' is no step.", SeekBox::Step},
        {{.result = "y", .target = "5", .input = "x", .againstResult = true, .otherResult = "y"},
         "Another result: pick a result other than y", SeekBox::OtherResult},
        {{.result = "y", .target = "5", .input = "x", .from = "-10", .to = "10", .step = "0.25"}, nullptr},
        {{.result = "y", .target = "", .input = "x", .againstResult = true, .otherResult = "z"}, nullptr},
    };
    for (const auto& c : cases) {
        const std::optional<SeekProblem> problem = QuestionProblem(*form, c.question);
        if (c.problem == nullptr) {
            EXPECT_FALSE(problem) << problem->text;
        } else {
            ASSERT_TRUE(problem) << c.problem;
            EXPECT_THAT(problem->text, StartsWith(c.problem));
            EXPECT_EQ(problem->box, c.box);
        }
    }
}

// The whole question is kept for the next time the dialog opens, and Apply
// after an edit to any box that changes the answer solves again first.
TEST_F(SeekQuestionTest, RangeTargetKindAndStepAreRememberedAndAnEditCallsForASolve) {
    question.againstResult = true;
    question.otherResult = "z";
    question.target = "7";  // typed before switching to another result
    question.from = "-100";
    question.to = "100";
    question.step = "1";
    Solve();
    ASSERT_TRUE(model.LastQuestion());
    EXPECT_EQ(*model.LastQuestion(), question);
    EXPECT_EQ(AppliedX(), "13");

    const SeekQuestion solved = question;
    question.target = "8";  // the value box does not count while another result is the target
    EXPECT_EQ(AppliedX(), "13");
    const struct {
        std::string SeekQuestion::*box;
        const char* text;
    } edits[] = {{&SeekQuestion::step, "10"}, {&SeekQuestion::from, "13.5"}, {&SeekQuestion::to, "12"},
                 {&SeekQuestion::otherResult, "y"}};
    for (const auto& edit : edits) {
        question = solved;
        question.*edit.box = std::string(edit.text);
        EXPECT_EQ(AppliedX(), "(solve first)") << edit.text;
    }
    question = solved;
    question.againstResult = false;  // back to "To value", 7
    EXPECT_EQ(AppliedX(), "(solve first)");
    question = solved;
    question.againstResult = false;
    question.target = "30";
    Solve();
    EXPECT_EQ(AppliedX(), "10");
    EXPECT_EQ(model.LastQuestion()->otherResult, "z");  // the other kind's choice is kept for a switch back
}

}  // namespace
}  // namespace calc
