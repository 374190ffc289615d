// SPDX-License-Identifier: GPL-3.0-or-later
// The Goal seek dialog's state, the same in every view: the question as the
// user last asked it (kept per window, so reopening the dialog asks it again),
// the request a solve sends, and whether the answer on show still belongs to
// the question and the window's texts, so Apply never sets an earlier answer.
#pragma once

#include <optional>
#include <string>

#include "frame/form/field_snapshot.h"
#include "frame/goal_seek/goal_seek.h"

namespace calc {

// What the dialog's boxes hold. Both targets are kept, so switching between a
// value and another result and back loses neither.
struct SeekQuestion {
    std::string result{};  // key or EditN
    std::string target{};  // "To value" as typed
    std::string input{};
    std::string button{};  // empty: the button that writes the result
    SeekSide side = SeekSide::AtLeast;
    bool againstResult = false;  // the result is to meet otherResult rather than the value
    std::string otherResult{};   // key
    std::string from{};          // the searched range's ends as typed; empty: the input's domain
    std::string to{};
    std::string step{};          // "Round to" as typed; empty: any input

    bool operator==(const SeekQuestion&) const = default;
};

// The one place a question becomes a request.
SeekRequest SeekRequestFor(const SeekQuestion& question);

// The question as a solve sees it: the target kind not chosen is left out.
SeekQuestion AskedPart(const SeekQuestion& question);

class GoalSeekModel {
public:
    const std::optional<SeekQuestion>& LastQuestion() const { return asked_; }
    void Remember(const SeekQuestion& question) { asked_ = question; }

    // A solve of `question` starts from these texts; an earlier answer is gone.
    void Solving(const SeekQuestion& question, FieldSnapshot texts);
    void Solved(SeekOutcome outcome);
    const std::optional<SeekOutcome>& Outcome() const { return outcome_; }
    // The side picked after the solve chooses among the two crossing points.
    void ChooseSide(SeekSide side, const std::string& separator);

    // The answer on show was solved for this question and these texts.
    bool AnswerFits(const SeekQuestion& question, const TForm& form) const;
    // Apply: the fields that change when the chosen input is set and its button
    // pressed; nothing when the answer does not fit (solve first) or none was found.
    std::optional<FieldSnapshot> TextsToApply(const ProgramInfo& program, const SeekQuestion& question,
                                              const TForm& form) const;

private:
    std::optional<SeekQuestion> asked_;
    SeekQuestion solved_;
    FieldSnapshot solvedTexts_;
    std::optional<SeekOutcome> outcome_;
};

}  // namespace calc
