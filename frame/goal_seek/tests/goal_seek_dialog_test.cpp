// SPDX-License-Identifier: GPL-3.0-or-later
// The goal seek dialog over a real main window: solve off the UI thread, show
// both sides, apply as one undoable step, pick another side after the solve.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QSignalSpy>

#include <memory>

#include "frame/goal_seek/tests/fake_form.h"
#include "frame/window/goal_seek_dialog.h"
#include "frame/window/tests/isolated_settings.h"
#include "frame/window/main_window.h"

namespace calc {
namespace {

using testkit::FakeForm;

std::unique_ptr<TForm> TripleForm() {
    return std::make_unique<FakeForm>(testkit::Numeric([](double x) { return 3 * x; }));
}

class GoalSeekDialogTest : public ::testing::Test {
protected:
    GoalSeekDialogTest() {
        program.createForm = TripleForm;
        form->Settings().decimalSeparator = ",";
        form->Edit("Edit1").SetText("1");
        window = std::make_unique<CalculatorMainWindow>(program, *form, [](QWidget*, const QString&, const QString&) {});
        dialog = std::make_unique<GoalSeekDialog>(*window);
    }

    void Ask(const QString& result, const QString& target, const QString& input) {
        dialog->ResultBox().setCurrentIndex(dialog->ResultBox().findData(result));
        dialog->TargetEdit().setText(target);
        dialog->InputBox().setCurrentIndex(dialog->InputBox().findData(input));
    }

    bool SolveAndWait() {
        QSignalSpy solved(dialog.get(), &GoalSeekDialog::Solved);
        dialog->Solve();
        return solved.wait(5000);
    }

    Program program;
    std::unique_ptr<TForm> form = TripleForm();
    std::unique_ptr<CalculatorMainWindow> window;
    std::unique_ptr<GoalSeekDialog> dialog;
};

TEST_F(GoalSeekDialogTest, ListsResultsAndInputsByKey) {
    // y and z are written by buttons; x is typed. Two buttons, so the button is asked.
    EXPECT_EQ(dialog->ResultBox().count(), 2);
    EXPECT_EQ(dialog->InputBox().count(), 1);
    ASSERT_NE(dialog->ButtonBox(), nullptr);
    dialog->ResultBox().setCurrentIndex(dialog->ResultBox().findData("z"));
    EXPECT_EQ(dialog->ButtonBox()->currentData().toString(), "Button2");  // the button that writes z
}

TEST_F(GoalSeekDialogTest, SolvesAppliesAndUndoes) {
    Ask("y", "7,5", "x");
    ASSERT_TRUE(SolveAndWait());
    ASSERT_TRUE(dialog->Outcome() && dialog->Outcome()->solved) << dialog->Outcome()->reason;
    EXPECT_EQ(dialog->Outcome()->chosen->inputText, "2,5");
    EXPECT_EQ(form->Edit("Edit1").Text(), "1");  // solving leaves the window alone

    const std::size_t steps = window->History().Count();
    dialog->Apply();
    EXPECT_EQ(form->Edit("Edit1").Text(), "2,5");
    EXPECT_EQ(form->Edit("Edit2").Text(), "7,5");
    EXPECT_EQ(window->History().Count(), steps + 1);
    window->Undo();
    EXPECT_EQ(form->Edit("Edit1").Text(), "1");
    EXPECT_EQ(form->Edit("Edit2").Text(), "0");
}

// The dialog follows the window's goal seek model: Apply after "To value" was
// edited solves the new question and applies its answer; a reopened dialog asks again.
TEST_F(GoalSeekDialogTest, ApplyAfterAnEditedTargetAppliesTheNewAnswerAndTheQuestionIsKept) {
    Ask("y", "7,5", "x");
    ASSERT_TRUE(SolveAndWait());
    dialog->TargetEdit().setText("9");
    QSignalSpy solved(dialog.get(), &GoalSeekDialog::Solved);
    dialog->Apply();
    ASSERT_TRUE(solved.wait(5000));
    EXPECT_EQ(form->Edit("Edit1").Text(), "3");
    EXPECT_EQ(form->Edit("Edit2").Text(), "9");
    dialog->reject();

    GoalSeekDialog again(*window);
    EXPECT_EQ(again.TargetEdit().text(), "9");
    EXPECT_EQ(again.ResultBox().currentData().toString(), "y");
}

TEST_F(GoalSeekDialogTest, AnotherSideAfterTheSolve) {
    Ask("y", "7,60000000000000001", "x");  // between two results the window can show
    ASSERT_TRUE(SolveAndWait());
    const std::string reach = dialog->Outcome()->chosen->resultText;
    dialog->SetSide(SeekSide::AtMost);
    EXPECT_EQ(dialog->Outcome()->chosen->inputText, dialog->Outcome()->atMostSide->inputText);
    EXPECT_NE(dialog->Outcome()->chosen->resultText, reach);
}

TEST_F(GoalSeekDialogTest, AnUnreadableValueIsSaid) {
    Ask("y", "abc", "x");
    ASSERT_TRUE(SolveAndWait());
    EXPECT_FALSE(dialog->Outcome());
}

// y = 3x meets z = 50 - x at 12.5, both written by Button1.
std::unique_ptr<TForm> MeetingForm() {
    return std::make_unique<FakeForm>(testkit::Numeric([](double x) { return 3 * x; }),
                                      testkit::Numeric([](double x) { return 50 - x; }));
}

// The range, another result and a step reach the solve and are kept with the
// window; a box that cannot be asked is named, with the focus in it.
TEST_F(GoalSeekDialogTest, AnotherResultOnAStepWithinARange) {
    dialog.reset();
    window.reset();
    program.createForm = MeetingForm;
    form = MeetingForm();
    window = std::make_unique<CalculatorMainWindow>(program, *form, [](QWidget*, const QString&, const QString&) {});
    dialog = std::make_unique<GoalSeekDialog>(*window);
    dialog->show();
    EXPECT_EQ(dialog->FromEdit().placeholderText(), "no limit (domain)");

    Ask("y", "", "x");
    dialog->SetAgainstResult(true);
    EXPECT_FALSE(dialog->TargetEdit().isEnabled());
    dialog->OtherResultBox().setCurrentIndex(dialog->OtherResultBox().findData("z"));
    dialog->StepEdit().setText("1");
    dialog->FromEdit().setText("20");
    dialog->ToEdit().setText("-20");
    dialog->Solve();
    EXPECT_FALSE(dialog->Solving());
    EXPECT_TRUE(dialog->StatusText().startsWith("From (20) lies above To (-20)")) << dialog->StatusText().toStdString();
    EXPECT_EQ(dialog->focusWidget(), &dialog->FromEdit());

    dialog->FromEdit().setText("-20");
    dialog->ToEdit().setText("20");
    dialog->InputBox().setEditText("X");  // typed, nothing picked: the first input it filters to
    ASSERT_TRUE(SolveAndWait());
    EXPECT_EQ(dialog->InputBox().currentText(), "x (Edit1)");
    ASSERT_TRUE(dialog->Outcome() && dialog->Outcome()->solved) << dialog->Outcome()->reason;
    EXPECT_TRUE(dialog->StatusText().contains("At x = 13 y is 39 against 37, at 12 36 against 38."));
    dialog->Apply();
    EXPECT_EQ(form->Edit("Edit1").Text(), "13");
    dialog->reject();

    GoalSeekDialog again(*window);
    EXPECT_EQ(again.OtherResultBox().currentData().toString(), "z");
    EXPECT_FALSE(again.TargetEdit().isEnabled());  // still "Another result"
    EXPECT_EQ(again.StepEdit().text(), "1");
    EXPECT_EQ(again.FromEdit().text(), "-20");
}

}  // namespace
}  // namespace calc
