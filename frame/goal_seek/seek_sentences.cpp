// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_sentences.h"

#include "frame/goal_seek/input_text.h"
#include <limits>

namespace calc {
namespace {

// The ends of a range as a reader takes them in: 1024 stays, 2^-30 is 9.31E-10.
std::string RangeEnd(double value, std::string_view separator) {
    constexpr std::size_t kReadable = 8;
    std::string exact = ShortestInputText(value, separator);
    return exact.size() <= kReadable ? exact : ApproximateText(value, 3, separator);
}

std::string FromTo(double from, double to, std::string_view separator) {
    return "from " + RangeEnd(from, separator) + " to " + RangeEnd(to, separator);
}

// "x from -1.8E308 to 1.8E308 (pressing Button1 at 0, near 2 and at every power of two there)";
// a search cut short names the inputs from its first to its last power of two
std::string Searched(const SeekNames& names, const SearchedRange& searched, std::string_view separator) {
    const std::string start = ShortestInputText(searched.start, separator);
    if (!searched.everyBinade && !searched.startSign) {
        return names.input + " near " + start + " (pressing " + names.button + ")";
    }
    std::string range = names.input + " ";
    if (searched.everyBinade) {
        constexpr double kLargest = std::numeric_limits<double>::max();
        range += FromTo(-kLargest, kLargest, separator);
    } else {
        range += FromTo(searched.startSign->first, searched.startSign->second, separator);
        if (searched.otherSign) {
            range += " and " + FromTo(searched.otherSign->first, searched.otherSign->second, separator);
        }
    }
    const std::string nearStart = searched.start == 0 ? "near 0" : "at 0, near " + start;
    return range + " (pressing " + names.button + " " + nearStart + " and at every power of two there)";
}

std::string At(const SeekNames& names, const SeekPoint& point) {
    return names.result + " = " + point.resultText + " at " + names.input + " = " + point.inputText;
}

std::string Nearest(const SeekNames& names, const std::optional<SeekPoint>& best) {
    return best ? "; the nearest seen is " + At(names, *best) : std::string();
}

std::string Budget(double budgetSeconds, std::string_view separator) {
    return "The search ran out of its " + ShortestInputText(budgetSeconds, separator) + " s budget";
}

}  // namespace

std::string NoCrossingSentence(const SeekNames& names, OneSide side, const SearchedRange& searched,
                               const std::optional<SeekPoint>& best, std::string_view separator) {
    const char* verb = side == OneSide::Below ? " stays below " : side == OneSide::Above ? " stays above " : " is ";
    return names.result + verb + names.target + " for " + Searched(names, searched, separator) +
           (side == OneSide::On ? std::string() : Nearest(names, best)) + ".";
}

std::string FaultsEverywhereSentence(const SeekNames& names, std::string_view fault, const SearchedRange& searched,
                                     std::string_view separator) {
    std::string reason(fault);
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
    if (atMostSide && atLeastSide) {
        return sentence + ", with the crossing still between " + At(names, *atMostSide) + " and " +
               At(names, *atLeastSide) + ".";
    }
    return sentence + ", before finding a crossing for " + Searched(names, searched, separator) + ".";
}

std::string FaultBetweenSentence(const SeekNames& names, const SeekPoint& atMostSide, const SeekPoint& atLeastSide) {
    const bool atMostFirst = atMostSide.input <= atLeastSide.input;
    const SeekPoint& low = atMostFirst ? atMostSide : atLeastSide;
    const SeekPoint& high = atMostFirst ? atLeastSide : atMostSide;
    return "Presses of " + names.button + " fault for " + names.input + " between " + low.inputText + " and " +
           high.inputText + ", where " + names.result + " would cross " + names.target + ".";
}

std::string OtherCrossingsSentence(const SeekNames& names, int count, const SeekPoint& from, const SeekPoint& to) {
    const std::string places = count == 1 ? "1 more place" : std::to_string(count) + " more places";
    return names.result + " also meets " + names.target + " elsewhere (" + places + " seen), the nearest between " +
           names.input + " = " + from.inputText + " and " + to.inputText + ".";
}

std::string ScanCutShortSentence(const SeekNames& names, double budgetSeconds, const SearchedRange& searched,
                                 std::string_view separator) {
    return Budget(budgetSeconds, separator) + " before every binade was tried: other crossings were looked for only for " +
           Searched(names, searched, separator) + ".";
}

}  // namespace calc
