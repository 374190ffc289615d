// Goal seek: the input text that makes a result field reach a wanted value, found
// by pressing the program's own button handler, so the answer is what the window
// shows. Qt-free; the window runs it on a worker thread with its own form.
#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "form.h"

namespace calc {

enum class SeekSide { AtLeast, AtMost, Nearest };

struct SeekRequest {
    std::string input;             // key or EditN of the field to change (X)
    std::string result;            // key or EditN of the result field (R)
    std::string target;            // V as typed, read with the form's separator
    std::string button = "Button1";
    SeekSide side = SeekSide::AtLeast;
    double budgetSeconds = 1.0;
    const std::atomic<bool>* cancel = nullptr;  // set from another thread to stop early
};

struct SeekPoint {
    std::string inputText;   // shortest text that reads back to the input value
    std::string resultText;  // R's text after the press
};

struct SeekOutcome {
    bool solved = false;
    std::optional<SeekPoint> shortSide;  // the last input that falls short of V
    std::optional<SeekPoint> reachSide;  // the first input that reaches V
    std::optional<SeekPoint> chosen;     // the side asked for: what Apply writes and --solve prints
    std::optional<SeekPoint> best;       // unsolved: the best value seen
    std::string reason;                  // unsolved: one sentence saying why
    int evaluations = 0;
};

// Throws std::invalid_argument for a request that cannot be asked (unknown field,
// a result field given as input, V unreadable). The form's texts are restored.
SeekOutcome GoalSeek(TForm& form, const SeekRequest& request);

// Writes the chosen input text and presses the button, as the user would.
void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome);

}  // namespace calc
