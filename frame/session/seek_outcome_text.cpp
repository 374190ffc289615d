// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/seek_outcome_text.h"

namespace calc {
namespace {

// "unit2.time_to_kill = 51", with "against unit1.time_to_kill = 50.5" when it meets another result.
std::string Gives(const SeekQuestion& question, const SeekPoint& point) {
    std::string text = question.result + " = " + point.resultText;
    if (question.againstResult) {
        text += " against " + question.otherResult + " = " + point.otherText;
    }
    return text;
}

}  // namespace

std::string ShownResult(const SeekQuestion& question, const SeekPoint& point) {
    return question.againstResult ? point.resultText + " against " + point.otherText : point.resultText;
}

std::string OutcomeText(const SeekQuestion& question, const SeekOutcome& outcome) {
    std::string text;
    if (outcome.solved && outcome.chosen) {
        text = "Apply sets " + question.input + " to " + outcome.chosen->inputText + ", giving " +
               Gives(question, *outcome.chosen) + ".";
        if (!outcome.note.empty()) {
            text += "\n" + outcome.note;
        }
    } else {
        text = outcome.reason;
        // The sentences of no crossing and of a result that rises and falls name it already.
        const bool stopped = outcome.status == SeekStatus::OutOfTime || outcome.status == SeekStatus::Cancelled;
        if (outcome.best && stopped) {
            text += "\nBest seen: " + question.input + " = " + outcome.best->inputText + " gives " +
                    Gives(question, *outcome.best) + ".";
        }
    }
    return text + "\nEvaluations: " + std::to_string(outcome.evaluations) + ".";
}

}  // namespace calc
