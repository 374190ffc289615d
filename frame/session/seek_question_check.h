// SPDX-License-Identifier: GPL-3.0-or-later
// The Goal seek dialog's boxes checked before a solve, in the dialog's own
// words (naming the box to fix), and the hints its empty range boxes show.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/form/form.h"
#include "frame/session/goal_seek_model.h"

namespace calc {

// What empty "From" and "To" boxes stand for: the input's domain, as
// "0 (domain)", "above 0 (domain)" or "no limit (domain)".
struct RangeHints {
    std::string from;
    std::string to;
};
RangeHints SearchRangeHints(const TForm& form, std::string_view input);

enum class SeekBox { From, To, Step, OtherResult };

// The first box that keeps the question from being asked (a view focuses it),
// and a sentence that says how to fix it.
struct SeekProblem {
    SeekBox box;
    std::string text;
};

// Nothing when the range, step and target kind can be asked.
std::optional<SeekProblem> QuestionProblem(const TForm& form, const SeekQuestion& question);

}  // namespace calc
