// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/goal_seek_model.h"

#include <utility>

namespace calc {

// Only one kind of target is sent: against another result the typed value is cleared, otherwise
// targetResult keeps its default.
SeekRequest SeekRequestFor(const SeekQuestion& question) {
    SeekRequest request;
    request.input = question.input;
    request.result = question.result;
    request.target = question.target;
    request.button = question.button;
    request.side = question.side;
    if (question.againstResult) {
        request.target.clear();
        request.targetResult = question.otherResult;
    }
    request.from = question.from;
    request.to = question.to;
    request.step = question.step;
    return request;
}

SeekQuestion AskedPart(const SeekQuestion& question) {
    SeekQuestion asked = question;
    (asked.againstResult ? asked.target : asked.otherResult).clear();
    return asked;
}

// The question is stored twice because the copies part later: Remember may replace asked_ while
// the user edits, but solved_ stays with the answer.
void GoalSeekModel::Solving(const SeekQuestion& question, FieldSnapshot texts) {
    asked_ = question;
    solved_ = question;
    solvedTexts_ = std::move(texts);
    outcome_.reset();
}

void GoalSeekModel::Solved(SeekOutcome outcome) { outcome_ = std::move(outcome); }

void GoalSeekModel::ChooseSide(SeekSide side, const std::string& separator) {
    solved_.side = side;
    if (asked_) {
        asked_->side = side;
    }
    if (outcome_ && outcome_->solved) {
        // The choice is made again from the stored outcome, without a new solve. The calc:: prefix
        // is needed because this method's name hides the free function.
        outcome_->chosen = calc::ChooseSide(*outcome_, side, solved_.target, separator);
    }
}

// The side is left out: picking one after the solve chooses from the same answer.
bool GoalSeekModel::AnswerFits(const SeekQuestion& question, const TForm& form) const {
    // Leaving out the unused target means that, when solving to a value, a change of otherResult
    // alone does not make the answer outdated.
    SeekQuestion asked = AskedPart(question);
    asked.side = solved_.side;
    return outcome_.has_value() && asked == AskedPart(solved_) && HoldsFieldSnapshot(form, solvedTexts_);
}

std::optional<FieldSnapshot> GoalSeekModel::TextsToApply(const ProgramInfo& program, const SeekQuestion& question,
                                                         const TForm& form) const {
    // AnswerFits comes first because it also checks that an outcome exists before it is
    // dereferenced.
    if (!AnswerFits(question, form) || !outcome_->chosen) {
        return std::nullopt;
    }
    const FieldSnapshot before = TakeFieldSnapshot(form);
    // The answer is tried on a second form built from the window's texts, so the window's own form
    // is not touched and the caller receives only the differences to apply.
    std::unique_ptr<TForm> applied = FormWithSnapshot(program, before, form.Settings());
    // The request comes from solved_ rather than question, since AnswerFits ignores the side and
    // the two may differ in it.
    ApplySeekOutcome(*applied, SeekRequestFor(solved_), *outcome_);
    return ChangedFields(*applied, before);
}

}  // namespace calc
