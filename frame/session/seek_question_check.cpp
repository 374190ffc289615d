// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/seek_question_check.h"

#include <limits>

#include "frame/goal_seek/input_text.h"
#include "frame/goal_seek/seek_range.h"

namespace calc {
namespace {

// Words the range a goal seek would search and finds the first box that keeps the question from
// being asked. Both jobs use the input's domain and the form's decimal separator: the hints
// describe the domain's ends, and the check puts those same ends in place of empty boxes. The
// checks run in a fixed order and stop at the first failure, and the range comparison depends on
// both ends having passed their own check.
std::string EndHint(double end, std::string_view separator) {
    // denorm_min is the smallest positive double, so a domain that starts there takes in every
    // double above 0.
    if (end == std::numeric_limits<double>::denorm_min()) {
        return "above 0 (domain)";
    }
    if (end == std::numeric_limits<double>::max() || end == -std::numeric_limits<double>::max()) {
        return "no limit (domain)";
    }
    return ShortestInputText(end, separator) + " (domain)";
}

std::optional<SeekProblem> EndProblem(SeekBox box, const std::string& text, std::string_view separator) {
    // An empty box is no problem: it stands for the domain's end on that side.
    if (text.empty() || ReadBackAsDouble(text, separator)) {
        return std::nullopt;
    }
    return SeekProblem{box, std::string(box == SeekBox::From ? "From" : "To") + ": '" + text + "' is no number. Type one, or leave the box empty to search the " +
           "input's whole domain on that side."};
}

}  // namespace

RangeHints SearchRangeHints(const TForm& form, std::string_view input) {
    const FieldDomain domain = InputDomain(form, input);
    const std::string_view separator = form.Settings().decimalSeparator;
    return {EndHint(domain.lowest, separator), EndHint(domain.highest, separator)};
}

std::optional<SeekProblem> QuestionProblem(const TForm& form, const SeekQuestion& question) {
    const std::string_view separator = form.Settings().decimalSeparator;
    if (auto problem = EndProblem(SeekBox::From, question.from, separator)) {
        return problem;
    }
    if (auto problem = EndProblem(SeekBox::To, question.to, separator)) {
        return problem;
    }
    const FieldDomain domain = InputDomain(form, question.input);
    // The dereferences here and below hold because EndProblem has already turned away a non-empty
    // text that does not read back as a number.
    const double lowest = question.from.empty() ? domain.lowest : *ReadBackAsDouble(question.from, separator);
    const double highest = question.to.empty() ? domain.highest : *ReadBackAsDouble(question.to, separator);
    // Written as a negation so that a NaN end would be refused too. Equal ends pass. One typed end
    // can clash with the domain's other end.
    if (!(lowest <= highest)) {
        // A typed end is quoted as typed and an empty one is explained: From 300 against a domain
        // that ends at 255 reads "From (300) lies above To (the domain's highest, 255)".
        const auto shown = [&](const std::string& typed, double end, const char* which) {
            return typed.empty() ? std::string("the domain's ") + which + ", " + ShortestInputText(end, separator)
                                 : typed;
        };
        return SeekProblem{SeekBox::From, "From (" + shown(question.from, lowest, "lowest") + ") lies above To (" +
                                              shown(question.to, highest, "highest") +
                                              "): swap them, or clear the one that is wrong."};
    }
    if (!question.step.empty()) {
        const std::optional<double> step = ReadBackAsDouble(question.step, separator);
        // Refuses text that does not read as a number, zero and negative steps; the negated
        // comparison would catch NaN as well.
        if (!step || !(*step > 0)) {
            return SeekProblem{SeekBox::Step, "Round to: '" + question.step +
                                                  "' is no step. Type a number above 0, or leave it empty to " +
                                                  "answer with any input."};
        }
    }
    // A result set against itself is equal at every input, so there would be no crossing to look
    // for.
    if (question.againstResult && question.otherResult == question.result) {
        return SeekProblem{SeekBox::OtherResult,
                           "Another result: pick a result other than " + question.result + ", which is to meet it."};
    }
    return std::nullopt;
}

}  // namespace calc
