// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_sentences.h"

#include "frame/goal_seek/input_text.h"

namespace calc {
namespace {

std::string Range(const SeekNames& names, double from, double to, std::string_view separator) {
    if (from == to) {
        return names.input + " = " + ShortestInputText(from, separator);
    }
    return names.input + " from " + ShortestInputText(from, separator) + " to " + ShortestInputText(to, separator);
}

std::string At(const SeekNames& names, const SeekPoint& point) {
    return names.result + " = " + point.resultText + " at " + names.input + " = " + point.inputText;
}

std::string Nearest(const SeekNames& names, const std::optional<SeekPoint>& best) {
    return best ? "; the nearest seen is " + At(names, *best) : std::string();
}

}  // namespace

std::string NoCrossingSentence(const SeekNames& names, bool alwaysReached, double from, double to,
                               const std::optional<SeekPoint>& best, std::string_view separator) {
    return names.result + (alwaysReached ? " never falls below " : " stays below ") + names.target + " for " +
           Range(names, from, to, separator) + Nearest(names, best) + ".";
}

std::string NotMonotoneSentence(const SeekNames& names, double from, double to, const std::optional<SeekPoint>& best,
                                std::string_view separator) {
    return names.result + " rises and falls for " + Range(names, from, to, separator) +
           ", so more than one input may give " + names.target + Nearest(names, best) + ".";
}

std::string FaultsEverywhereSentence(const SeekNames& names, std::string_view fault, double from, double to,
                                     std::string_view separator) {
    std::string reason(fault);
    while (!reason.empty() && reason.back() == '.') {
        reason.pop_back();
    }
    return "Every press of " + names.button + " failed for " + Range(names, from, to, separator) +
           " (the last with: " + reason + ").";
}

std::string StoppedSentence(const SeekNames& names, bool cancelled, int evaluations, double budgetSeconds,
                            const std::optional<SeekPoint>& shortSide, const std::optional<SeekPoint>& reachSide,
                            double from, double to, std::string_view separator) {
    std::string sentence = cancelled ? "The search was cancelled after " + std::to_string(evaluations) + " presses"
                                     : "The search ran out of its " +
                                           ShortestInputText(budgetSeconds, separator) + " s budget after " +
                                           std::to_string(evaluations) + " presses";
    if (shortSide && reachSide) {
        return sentence + ", with the crossing still between " + At(names, *shortSide) + " and " +
               At(names, *reachSide) + ".";
    }
    return sentence + ", before finding a crossing for " + Range(names, from, to, separator) + ".";
}

std::string FaultBetweenSentence(const SeekNames& names, const SeekPoint& shortSide, const SeekPoint& reachSide) {
    return "Presses of " + names.button + " fault for " + names.input + " between " + shortSide.inputText + " and " +
           reachSide.inputText + ", where " + names.result + " would cross " + names.target + ".";
}

}  // namespace calc
