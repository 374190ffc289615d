// SPDX-License-Identifier: GPL-3.0-or-later
// The one sentence an unsolved goal seek gives, and the note a solved one may carry.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/goal_seek/goal_seek.h"

namespace calc {

// How the question names its parts: field keys, V as typed, the button.
struct SeekNames {
    std::string input;
    std::string result;
    std::string target;
    std::string button;
};

std::string NoCrossingSentence(const SeekNames& names, bool alwaysReached, double from, double to,
                               const std::optional<SeekPoint>& best, std::string_view separator);
std::string NotMonotoneSentence(const SeekNames& names, double from, double to, const std::optional<SeekPoint>& best,
                                std::string_view separator);
std::string FaultsEverywhereSentence(const SeekNames& names, std::string_view fault, double from, double to,
                                     std::string_view separator);
std::string StoppedSentence(const SeekNames& names, bool cancelled, int evaluations, double budgetSeconds,
                            const std::optional<SeekPoint>& shortSide, const std::optional<SeekPoint>& reachSide,
                            double from, double to, std::string_view separator);
std::string FaultBetweenSentence(const SeekNames& names, const SeekPoint& shortSide, const SeekPoint& reachSide);

}  // namespace calc
