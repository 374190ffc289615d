// SPDX-License-Identifier: GPL-3.0-or-later
// The one sentence an unsolved goal seek gives, and the notes a solved one may carry.
#pragma once

#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "frame/goal_seek/goal_seek.h"

namespace calc {

// How the question names its parts: field keys, V as typed (or the key of the
// result R is to meet), the button.
struct SeekNames {
    std::string input;
    std::string result;
    std::string target;
    std::string button;
    bool targetIsResult = false;
};

// What the search tried: X's starting value and the steps near it, and how much
// of the binade scan it got through (per sign, the inputs from `first` to `last`)
// between the ends of the range searched.
struct SearchedRange {
    double start = 0;
    double from = -std::numeric_limits<double>::max();
    double to = std::numeric_limits<double>::max();
    bool everyBinade = false;
    std::optional<std::pair<double, double>> startSign;
    std::optional<std::pair<double, double>> otherSign;
};

// Where R lies against V at every input tried, when nothing crossed.
enum class OneSide { Below, On, Above };

std::string NoCrossingSentence(const SeekNames& names, OneSide side, const SearchedRange& searched,
                               const std::optional<SeekPoint>& best, std::string_view separator);
std::string FaultsEverywhereSentence(const SeekNames& names, std::string_view fault, const SearchedRange& searched,
                                     std::string_view separator);
std::string StoppedSentence(const SeekNames& names, bool cancelled, int evaluations, double budgetSeconds,
                            const std::optional<SeekPoint>& atMostSide, const std::optional<SeekPoint>& atLeastSide,
                            const SearchedRange& searched, std::string_view separator);

std::string FaultBetweenSentence(const SeekNames& names, const SeekPoint& atMostSide, const SeekPoint& atLeastSide);
// Crossings besides the one answered: how many, and the nearest of them.
std::string OtherCrossingsSentence(const SeekNames& names, int count, const SeekPoint& from, const SeekPoint& to);
// No crossing, but R jumps past V to or from "---" (`others` more such places).
std::string JumpSentence(const SeekNames& names, const SeekJump& jump, int others, const SearchedRange& searched,
                         std::string_view separator);

// One side of a crossing moved to the multiple of the step nearest it.
struct SteppedSide {
    std::optional<double> multiple;    // nothing: beyond the largest number
    std::optional<SeekPoint> pressed;  // the press there, when it lies inside the range
    bool kept = false;                 // R is still on the side's side of V there
};

// Both multiples, the first as given first: "At x = 893 y is 51, at 892 50.5."
std::string StepsSentence(const SeekNames& names, const SteppedSide& first, const SteppedSide& second,
                          const SearchedRange& searched, std::string_view separator);
// Why the asked side has no multiple to answer with.
std::string StepFailedSentence(const SeekNames& names, std::string_view step, bool atLeast, const SteppedSide& side,
                               const SeekPoint& atMostSide, const SeekPoint& atLeastSide,
                               const SearchedRange& searched, std::string_view separator);

// The budget ran out during the binade scan, after a crossing was narrowed.
std::string ScanCutShortSentence(const SeekNames& names, double budgetSeconds, const SearchedRange& searched,
                                 std::string_view separator);

}  // namespace calc
