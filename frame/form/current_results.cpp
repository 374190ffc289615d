// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/current_results.h"

#include "frame/form/field_snapshot.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace calc {
// Finds out whether shown results still match their inputs by recomputing them on throwaway forms.
// The form's texts are captured once, each button that writes results is pressed on a new form
// loaded with them, and the texts it produces are compared with those shown.
// CopyWithCurrentResults uses that list to blank the outdated results in a copy, so the form
// passed in is never modified.
std::vector<StaleResult> StaleResults(const ProgramInfo& program, const TForm& form) {
    const FieldSnapshot texts = TakeFieldSnapshot(form);
    std::vector<std::string_view> buttons;
    for (const FieldEntry& field : form.Fields()) {
        // Each button is collected once, so a button that writes several results is pressed only
        // once.
        if (field.role == FieldRole::Result && std::ranges::find(buttons, field.writtenBy) == buttons.end()) {
            buttons.push_back(field.writtenBy);
        }
    }
    std::vector<StaleResult> stale;
    for (const std::string_view button : buttons) {
        // A new form per button keeps what one press wrote from reaching the next.
        const std::unique_ptr<TForm> pressed = FormWithSnapshot(program, texts, form.Settings());
        const bool failed = pressed->Click(button).has_value();
        for (const FieldEntry& field : form.Fields()) {
            const std::string& shown = form.Field(field.key).Text();
            // An empty result claims nothing, so it is never stale, even when the press fails.
            if (field.role == FieldRole::Result && field.writtenBy == button && !shown.empty() &&
                (failed || pressed->Field(field.key).Text() != shown)) {
                stale.push_back({field.key, field.edit, button});
            }
        }
    }
    return stale;
}

std::unique_ptr<TForm> CopyWithCurrentResults(const ProgramInfo& program, const TForm& form) {
    std::unique_ptr<TForm> kept = FormWithSnapshot(program, TakeFieldSnapshot(form), form.Settings());
    for (const StaleResult& result : StaleResults(program, form)) {
        kept->Field(result.key).SetText({});
    }
    return kept;
}

}  // namespace calc
