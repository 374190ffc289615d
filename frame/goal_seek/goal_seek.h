// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek: the input text that makes a result field reach a wanted value, found
// by pressing the program's own button handler, so the answer is what the window
// shows. Qt-free; the window runs it on a worker thread with its own form.
//
// f(x) is R's text read as a number after X's text is set to x and B is pressed;
// "---" (never) reads as +infinity and a press that faults gives no value. The
// search brackets a crossing of V from X's current value with growing steps both
// ways, then bisects over the ordered doubles down to two neighbours.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "frame/form/form.h"

namespace calc {

enum class SeekSide { AtLeast, AtMost, Nearest };

struct SeekRequest {
    std::string input;             // key or EditN of the field to change (X)
    std::string result;            // key or EditN of the result field (R)
    std::string target;            // V as typed, read with the form's separator ("---" is +infinity)
    std::string button = "Button1";
    SeekSide side = SeekSide::AtLeast;
    double budgetSeconds = 1.0;
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
};

struct SeekPoint {
    std::string inputText;   // shortest text that reads back to the input value
    std::string resultText;  // R's text after the press
    double input = 0;        // the value inputText reads back to
};

enum class SeekStatus {
    Solved,
    NoCrossing,       // R stays on one side of V over the whole range tried
    NotMonotone,      // R rises and falls between X's value and the crossing
    FaultsEverywhere, // every press faulted
    OutOfTime,        // the budget ran out
    Cancelled,
};

struct SeekOutcome {
    bool solved = false;
    SeekStatus status = SeekStatus::NoCrossing;
    std::optional<SeekPoint> shortSide;  // the last input that falls short of V
    std::optional<SeekPoint> reachSide;  // the first input that reaches V
    std::optional<SeekPoint> chosen;     // the side asked for: what Apply writes and --solve prints
    std::optional<SeekPoint> best;       // unsolved: the best value seen
    std::string reason;                  // unsolved: one sentence saying why
    std::string note;                    // solved, but worth knowing (presses fault between the sides)
    int evaluations = 0;
};

// Throws std::invalid_argument for a request that cannot be asked (unknown field,
// a field the button writes given as input, V unreadable, no such button). The
// form's texts are restored.
SeekOutcome GoalSeek(TForm& form, const SeekRequest& request);

// The side a solved outcome's chosen point comes from, for a side picked after
// the solve: an exact hit wins for every side.
std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side, std::string_view target,
                                    std::string_view separator);

// Writes the chosen input text and presses the button, as the user would.
void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome);

}  // namespace calc
