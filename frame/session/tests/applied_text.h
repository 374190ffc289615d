// SPDX-License-Identifier: GPL-3.0-or-later
// What Goal seek's Apply would write into one field, for tests of the model.
#pragma once

#include <string>
#include <string_view>

#include "frame/session/goal_seek_model.h"

namespace calc::testkit {

// The field's text after Apply, "(solve first)" when the answer does not fit the
// question or the texts, or "(unchanged)".
inline std::string AppliedText(const GoalSeekModel& model, const ProgramInfo& program, const SeekQuestion& question,
                               const TForm& form, std::string_view field) {
    const auto texts = model.TextsToApply(program, question, form);
    if (!texts) {
        return "(solve first)";
    }
    for (const auto& [name, text] : *texts) {
        if (name == field) {
            return text;
        }
    }
    return "(unchanged)";
}

}  // namespace calc::testkit
