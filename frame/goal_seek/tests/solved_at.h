// SPDX-License-Identifier: GPL-3.0-or-later
// Checks a goal seek answer: solved, with the chosen input and its result text.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "frame/goal_seek/goal_seek.h"

namespace calc::testkit {

inline ::testing::AssertionResult SolvedAt(const SeekOutcome& outcome, const std::string& input,
                                           const std::string& result) {
    if (!outcome.solved || !outcome.chosen) {
        return ::testing::AssertionFailure() << "unsolved: " << outcome.reason;
    }
    if (outcome.chosen->inputText != input || outcome.chosen->resultText != result) {
        return ::testing::AssertionFailure() << "chose " << outcome.chosen->inputText << " giving "
                                             << outcome.chosen->resultText << ", not " << input << " giving " << result;
    }
    return ::testing::AssertionSuccess();
}

}  // namespace calc::testkit
