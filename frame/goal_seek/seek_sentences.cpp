// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_sentences.h"

#include "frame/goal_seek/input_text.h"

namespace calc {
namespace {

// The ends of a range as a reader takes them in: 1024 stays, 2^-30 is 9.31E-10.
std::string RangeEnd(double value, std::string_view separator) {
    // Length is counted on the whole text, sign, separator and exponent included. Up to eight
    // characters are shown exactly. Anything longer goes through ApproximateText with 3 digits,
    // which is how the largest double comes out as 1.8E308.
    constexpr std::size_t kReadable = 8;
    std::string exact = ShortestInputText(value, separator);
    return exact.size() <= kReadable ? exact : ApproximateText(value, 3, separator);
}

// Each end is shortened by itself, so an exact end can stand beside a rounded one: "from 0 to
// 1.8E308".
std::string FromTo(double from, double to, std::string_view separator) {
    return "from " + RangeEnd(from, separator) + " to " + RangeEnd(to, separator);
}

// "x from -1.8E308 to 1.8E308 (pressing Button1 at 0, near 2 and at every power of two there)";
// a search cut short names the inputs from its first to its last power of two
std::string Searched(const SeekNames& names, const SearchedRange& searched, std::string_view separator) {
    // The start is written in full, unlike the range ends, which RangeEnd may round.
    const std::string start = ShortestInputText(searched.start, separator);
    // Without a finished scan or even one stretch of powers of two, only the presses around the
    // start can be claimed, so no range is named.
    if (!searched.everyBinade && !searched.startSign) {
        return names.input + " near " + start + " (pressing " + names.button + ")";
    }
    std::string range = names.input + " ";
    // A finished scan may claim the whole range. One cut short claims only the stretches it
    // reached, for example "x from 1 to 1024 and from -1 to -8".
    if (searched.everyBinade) {
        range += FromTo(searched.from, searched.to, separator);
    } else {
        range += FromTo(searched.startSign->first, searched.startSign->second, separator);
        if (searched.otherSign) {
            range += " and " + FromTo(searched.otherSign->first, searched.otherSign->second, separator);
        }
    }
    // Zero is mentioned separately only when it lies in the range and is not the start itself.
    // From 0 to 1.5 with start 1 gives "at 0, near 1", start 0 gives just "near 0", and from 12
    // upwards with start 14 gives "near 14".
    const bool zeroInside = searched.from <= 0 && 0 <= searched.to;
    const std::string nearStart = searched.start == 0 || !zeroInside ? "near " + start : "at 0, near " + start;
    return range + " (pressing " + names.button + " " + nearStart + " and at every power of two there)";
}

// "y = 5 at x = 2", or with another result "y = 5, z = 4 at x = 2".
std::string At(const SeekNames& names, const SeekPoint& point) {
    // otherText is read only when the target is a result. For a typed value the target is the same
    // at each point and is left out.
    const std::string other = names.targetIsResult ? ", " + names.target + " = " + point.otherText : std::string();
    return names.result + " = " + point.resultText + other + " at " + names.input + " = " + point.inputText;
}

// What R shows at a point: "51", or against another result "51 against 50.5".
std::string Shown(const SeekNames& names, const SeekPoint& point) {
    return point.resultText + (names.targetIsResult ? " against " + point.otherText : std::string());
}

// "the multiple of the step x = 120 lies outside x from 0 to 100", or "at x = 893 y is 51".
std::string StepPlace(const SeekNames& names, const SteppedSide& side, bool first, const SearchedRange& searched,
                      std::string_view separator) {
    // The order of these tests matters: multiple must hold a value before it is written below, and
    // a multiple without a press means it lay outside the range. Each fragment returned starts
    // with a lower-case letter, which StepsSentence relies on.
    if (!side.multiple) {
        return "the next multiple lies beyond the largest number";
    }
    const std::string input = ShortestInputText(*side.multiple, separator);
    if (!side.pressed) {
        return "the multiple " + (first ? names.input + " = " : std::string()) + input + " lies outside " +
               names.input + " " + FromTo(searched.from, searched.to, separator);
    }
    // Only the first place names the input and the result. The second leans on it, so the pair
    // reads "at x = 26 y is 52, at 25 50".
    return "at " + (first ? names.input + " = " : std::string()) + side.pressed->inputText +
           (first ? " " + names.result + " is " : std::string(" ")) + Shown(names, *side.pressed);
}

// Carries its own leading "; " and is empty when there is no best point, so the caller can append
// it without a test.
std::string Nearest(const SeekNames& names, const std::optional<SeekPoint>& best) {
    return best ? "; the nearest seen is " + At(names, *best) : std::string();
}

// A sentence opening without a full stop. StoppedSentence and ScanCutShortSentence each continue
// it.
std::string Budget(double budgetSeconds, std::string_view separator) {
    return "The search ran out of its " + ShortestInputText(budgetSeconds, separator) + " s budget";
}

}  // namespace

std::string NoCrossingSentence(const SeekNames& names, OneSide side, const SearchedRange& searched,
                               const std::optional<SeekPoint>& best, std::string_view separator) {
    // With OneSide::On the text reads "y is 5 for ...". The nearest point is then left out below,
    // since the result already equals the target at the inputs tried.
    const char* verb = side == OneSide::Below ? " stays below " : side == OneSide::Above ? " stays above " : " is ";
    return names.result + verb + names.target + " for " + Searched(names, searched, separator) +
           (side == OneSide::On ? std::string() : Nearest(names, best)) + ".";
}

std::string FaultsEverywhereSentence(const SeekNames& names, std::string_view fault, const SearchedRange& searched,
                                     std::string_view separator) {
    std::string reason(fault);
    // The fault text ends up inside parentheses followed by the sentence's own full stop, so its
    // trailing dots are dropped: "Division by zero." becomes "(the last with: Division by zero)."
    // A text of dots alone ends up empty, which the loop checks before calling back().
    while (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return "Every press of " + names.button + " failed for " + Searched(names, searched, separator) +
           " (the last with: " + reason + ").";
}

std::string StoppedSentence(const SeekNames& names, bool cancelled, int evaluations, double budgetSeconds,
                            const std::optional<SeekPoint>& atMostSide, const std::optional<SeekPoint>& atLeastSide,
                            const SearchedRange& searched, std::string_view separator) {
    std::string sentence = (cancelled ? std::string("The search was cancelled") : Budget(budgetSeconds, separator)) +
                           " after " + std::to_string(evaluations) + " presses";
    // With both sides known the crossing is already bracketed, and the two points say more than
    // the range. With one or neither, the sentence falls back to what was searched.
    if (atMostSide && atLeastSide) {
        return sentence + ", with the crossing still between " + At(names, *atMostSide) + " and " +
               At(names, *atLeastSide) + ".";
    }
    return sentence + ", before finding a crossing for " + Searched(names, searched, separator) + ".";
}

std::string FaultBetweenSentence(const SeekNames& names, const SeekPoint& atMostSide, const SeekPoint& atLeastSide) {
    // The at-most side is not always the smaller input: for a falling result such as 100 - x, the
    // at-least side comes first. Sorting by input keeps "between" running upwards.
    const bool atMostFirst = atMostSide.input <= atLeastSide.input;
    const SeekPoint& low = atMostFirst ? atMostSide : atLeastSide;
    const SeekPoint& high = atMostFirst ? atLeastSide : atMostSide;
    return "Presses of " + names.button + " fault for " + names.input + " between " + low.inputText + " and " +
           high.inputText + ", where " + names.result + " would cross " + names.target + ".";
}

// count leaves out the answered crossing but includes the nearest one named here. from and to are
// printed in the order given, without sorting.
std::string OtherCrossingsSentence(const SeekNames& names, int count, const SeekPoint& from, const SeekPoint& to) {
    const std::string places = count == 1 ? "1 more place" : std::to_string(count) + " more places";
    return names.result + " also meets " + names.target + " elsewhere (" + places + " seen), the nearest between " +
           names.input + " = " + from.inputText + " and " + to.inputText + ".";
}

std::string JumpSentence(const SeekNames& names, const SeekJump& jump, int others, const SearchedRange& searched,
                         std::string_view separator) {
    std::string sentence = names.result + " never meets " + names.target + " for " +
                           Searched(names, searched, separator) + ": it jumps from " + Shown(names, jump.before) +
                           " at " + names.input + " = " + jump.before.inputText + " to " + Shown(names, jump.after) +
                           " at " + jump.after.inputText;
    // others excludes the jump already described, hence "more". At 0 the parenthesis is dropped.
    if (others > 0) {
        sentence += " (and jumps past " + names.target + " at " + std::to_string(others) + " more " +
                    (others == 1 ? "place" : "places") + ")";
    }
    return sentence + ".";
}

std::string StepsSentence(const SeekNames& names, const SteppedSide& first, const SteppedSide& second,
                          const SearchedRange& searched, std::string_view separator) {
    // The second place is shortened only when the first had a press and so named the input and the
    // result. If the first multiple lay outside the range, the second is written out in full, as
    // "at x = 90 y is 90".
    std::string sentence = StepPlace(names, first, true, searched, separator) + ", " +
                           StepPlace(names, second, !first.pressed, searched, separator) + ".";
    // This shift is right only for a letter from a to z. StepPlace begins with "the" or "at", so a
    // new fragment there must also start in lower case.
    sentence[0] = static_cast<char>(sentence[0] - 'a' + 'A');
    return sentence;
}

std::string StepFailedSentence(const SeekNames& names, std::string_view step, bool atLeast, const SteppedSide& side,
                               const SeekPoint& atMostSide, const SeekPoint& atLeastSide,
                               const SearchedRange& searched, std::string_view separator) {
    const std::string multiple = "multiple of " + std::string(step) + " on the " + (atLeast ? "at-least" : "at-most") +
                                 " side of the crossing";
    // Built once because all three explanations below end with the same crossing.
    const std::string crossing = "; " + names.result + " crosses " + names.target + " between " +
                                 At(names, atMostSide) + " and " + At(names, atLeastSide) + ".";
    if (!side.multiple) {
        return "The next " + multiple + " lies beyond the largest number" + crossing;
    }
    const std::string at = names.input + " = " + ShortestInputText(*side.multiple, separator);
    if (!side.pressed) {
        return "The " + multiple + ", " + at + ", lies outside " + names.input + " " +
               FromTo(searched.from, searched.to, separator) + crossing;
    }
    // Reached when the multiple was pressed but the result had left the asked side. The kept flag
    // is not read here, so the caller must pass only a side that failed.
    return "At the " + multiple + ", " + at + ", " + names.result + " is " + Shown(names, *side.pressed) +
           ", no longer " + (atLeast ? "at least " : "at most ") + names.target + crossing;
}

std::string ScanCutShortSentence(const SeekNames& names, double budgetSeconds, const SearchedRange& searched,
                                 std::string_view separator) {
    // The crossing already found is not mentioned. Searched limits the claim to the stretches
    // reached, which requires everyBinade to be false in the range passed in.
    return Budget(budgetSeconds, separator) + " before every binade was tried: other crossings were looked for only for " +
           Searched(names, searched, separator) + ".";
}

}  // namespace calc
