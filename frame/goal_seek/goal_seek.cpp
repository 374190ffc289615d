#include "goal_seek.h"

#include <stdexcept>

namespace calc {

// Placeholder until the search lands.
SeekOutcome GoalSeek(TForm&, const SeekRequest&) {
    SeekOutcome outcome;
    outcome.reason = "Goal seek is not available yet.";
    return outcome;
}

void ApplySeekOutcome(TForm& form, const SeekRequest& request, const SeekOutcome& outcome) {
    if (outcome.chosen) {
        form.Field(request.input).SetText(outcome.chosen->inputText);
        form.Click(request.button);
    }
}

}  // namespace calc
