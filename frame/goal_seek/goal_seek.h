// SPDX-License-Identifier: GPL-3.0-or-later
// Goal seek: the input text that makes a result field reach a wanted value, found
// by pressing the program's own button handler, so the answer is what the window
// shows. Qt-free; the window runs it on a worker thread with its own form.
//
// f(x) compares R's text, read as a number after X's text is set to x and B is
// pressed, with V (or with another result O read after the same press); "---"
// (never) reads as +infinity and a press that faults gives no value. A crossing
// is two inputs whose results lie on different sides of V or on it (below,
// equal, above). A jump to or from "---" past V is no crossing: a unit that is
// destroyed after 30 s or never has no hull that makes it 100 s. Only X's domain
// is searched (the field table's, or from/to). The search tries a few inputs near
// X's current value and the domain's ends, narrows the nearest crossing they show
// down to two neighbouring doubles, then tries every binade of both signs inside
// the domain: a crossing nearer the start, or a clean one where the first lay
// across faults, is narrowed instead, and any others are named in the note.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "frame/form/form.h"
#include "frame/numbers/extended.h"
#include "frame/goal_seek/seek_button.h"

namespace calc {

enum class SeekSide { AtLeast, AtMost, Nearest };

struct SeekRequest {
    std::string input;             // key or EditN of the field to change (X)
    std::string result;            // key or EditN of the result field (R)
    std::string target;            // V as typed, read with the form's separator ("---" is +infinity);
                                   // unused when targetResult names a result
    std::string button{};          // empty: the button that writes R (DefaultSeekButton)
    SeekSide side = SeekSide::AtLeast;
    // Enough for every binade at a millisecond a press; slower presses end in the
    // budget, with the crossing near the start narrowed first.
    double budgetSeconds = 5.0;
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
    std::string targetResult{};    // O: R is to meet this result of the same press, not V
    std::string from{};            // the searched inputs' ends as typed; empty: X's domain's end
    std::string to{};
    std::string step{};            // as typed: answer with a multiple of it; empty: any input
};

struct SeekPoint {
    std::string inputText;   // shortest text that reads back to the input value
    std::string resultText;  // R's text after the press
    double input = 0;        // the value inputText reads back to
    std::string otherText{}; // O's text after the press, when R meets another result
    // R − V (or R − O): below 0 under it, 0 on it, ±infinity where only one shows "---".
    Extended gap{0};
};

// Where R jumps to or from "---" past V without meeting it: the two neighbouring
// inputs, in input order.
struct SeekJump {
    SeekPoint before;
    SeekPoint after;
};

enum class SeekStatus {
    Solved,
    NoCrossing,       // R stays on one side of V (or on it) for every input tried
    FaultsEverywhere, // every press faulted
    OutOfTime,        // the budget ran out
    Cancelled,
    StepOutside,      // the multiple of the step on the asked side lies outside the searched range
    StepMissed,       // at the multiple of the step, R is no longer on the asked side
};

struct SeekOutcome {
    bool solved = false;
    SeekStatus status = SeekStatus::NoCrossing;
    // The crossing's two neighbouring inputs: the one whose result is the lower
    // (below V, or on it when the other is above) and the higher one. With a step,
    // the multiples of it nearest them, away from the crossing (one may be missing).
    std::optional<SeekPoint> atMostSide;
    std::optional<SeekPoint> atLeastSide;
    std::optional<SeekPoint> chosen;     // the side asked for: what Apply writes and --solve prints
    std::optional<SeekPoint> best;       // unsolved: the best value seen
    std::string reason;                  // unsolved: one sentence saying why
    std::string note;                    // solved, but worth knowing: faults between the sides,
                                         // other crossings, a search cut short
    std::string button;                  // the button pressed
    int evaluations = 0;
    std::optional<SeekJump> jump;        // NoCrossing: where R jumps past V to or from "---"
    double searchedFrom = 0;             // the range of X searched: its domain, or from/to
    double searchedTo = 0;
};

// Throws std::invalid_argument for a request that cannot be asked (unknown field,
// a field the button writes given as input, V unreadable, no such button). The
// form's texts are restored.
SeekOutcome GoalSeek(TForm& form, const SeekRequest& request);

// The side a solved outcome's chosen point comes from, for a side picked after
// the solve: a side that hits V exactly wins for every side. Nothing when that
// side is missing (its multiple of the step lay outside the range).
std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side);
// The same; the points carry how they lie against V, so target and separator are unused.
std::optional<SeekPoint> ChooseSide(const SeekOutcome& outcome, SeekSide side, std::string_view target,
                                    std::string_view separator);

// Writes the chosen input text and presses the button, as the user would.
void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome);

}  // namespace calc
