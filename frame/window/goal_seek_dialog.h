// SPDX-License-Identifier: GPL-3.0-or-later
// Calculate > Goal seek...: the input that makes a result reach a wanted value
// or meet another result, within a range and on a step if asked, solved on a
// worker thread with a fresh form holding the window's texts, and applied to the
// window as one undoable step.
#pragma once

#include <QDialog>

#include <atomic>
#include <optional>
#include <string>
#include <thread>

#include <QPointer>

#include "frame/goal_seek/goal_seek.h"
#include "frame/session/goal_seek_model.h"
#include "frame/session/seek_choices.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QButtonGroup;
class QRadioButton;
class QStringListModel;

namespace calc {

class CalculatorMainWindow;

class GoalSeekDialog : public QDialog {
    Q_OBJECT

public:
    explicit GoalSeekDialog(CalculatorMainWindow& window);
    ~GoalSeekDialog() override;

    QComboBox& ResultBox() const { return *result_; }
    QLineEdit& TargetEdit() const { return *target_; }
    QComboBox& InputBox() const { return *input_; }
    QComboBox* ButtonBox() const { return button_; }  // only when the program has more than one
    QComboBox& OtherResultBox() const { return *other_; }
    QLineEdit& FromEdit() const { return *from_; }
    QLineEdit& ToEdit() const { return *to_; }
    QLineEdit& StepEdit() const { return *step_; }
    QString StatusText() const;
    void SetSide(SeekSide side);
    // "Another result" in place of "To value".
    void SetAgainstResult(bool against);

    void Solve();
    void CancelSolve();
    void Apply();
    // Close: the question stays with the window for the next time.
    void reject() override;
    bool Solving() const { return worker_.joinable() && !finished_; }
    const std::optional<SeekOutcome>& Outcome() const { return outcome_; }

signals:
    void Solved();

private:
    SeekQuestion Question() const;
    void Ask(const SeekQuestion& question);
    SeekSide Side() const;
    void ShowRangeHints();
    void FilterInputs(const QString& typed);
    void UpdateTargetKind();
    void Finish(const SeekOutcome& outcome, const QString& error);
    void ShowOutcome();
    void UpdateButtons();
    void JoinWorker();

    CalculatorMainWindow& window_;
    QComboBox* result_ = nullptr;
    QLineEdit* target_ = nullptr;
    QComboBox* input_ = nullptr;
    QComboBox* button_ = nullptr;
    QRadioButton* toValue_ = nullptr;
    QRadioButton* toResult_ = nullptr;
    QComboBox* other_ = nullptr;
    QLineEdit* from_ = nullptr;
    QLineEdit* to_ = nullptr;
    QLineEdit* step_ = nullptr;
    QStringListModel* inputMatches_ = nullptr;
    SeekChoices choices_;
    QButtonGroup* side_ = nullptr;
    QLabel* shortInput_ = nullptr;
    QLabel* shortResult_ = nullptr;
    QLabel* reachInput_ = nullptr;
    QLabel* reachResult_ = nullptr;
    QLabel* status_ = nullptr;
    QPushButton* solveButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    QPushButton* applyButton_ = nullptr;

    GoalSeekModel& model_;  // the window's: the question outlives the dialog
    bool applyWhenSolved_ = false;
    QPointer<QWidget> focusBeforeSolve_;
    std::thread worker_;
    std::atomic<bool> cancel_{false};
    bool finished_ = true;
    SeekQuestion solvedQuestion_;
    std::optional<SeekOutcome> outcome_;
};

void OpenGoalSeekDialog(CalculatorMainWindow& window);

}  // namespace calc
