// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/current_results.h"

#include "frame/form/field_snapshot.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace calc {
std::unique_ptr<TForm> CopyWithCurrentResults(const ProgramInfo& program, const TForm& form) {
    const FieldSnapshot texts = TakeFieldSnapshot(form);
    std::unique_ptr<TForm> kept = FormWithSnapshot(program, texts, form.Settings());
    std::vector<std::string_view> buttons;
    for (const FieldEntry& field : form.Fields()) {
        if (field.role == FieldRole::Result && std::ranges::find(buttons, field.writtenBy) == buttons.end()) {
            buttons.push_back(field.writtenBy);
        }
    }
    for (const std::string_view button : buttons) {
        const std::unique_ptr<TForm> pressed = FormWithSnapshot(program, texts, form.Settings());
        const bool failed = pressed->Click(button).has_value();
        for (const FieldEntry& field : form.Fields()) {
            if (field.role == FieldRole::Result && field.writtenBy == button &&
                (failed || pressed->Field(field.key).Text() != form.Field(field.key).Text())) {
                kept->Field(field.key).SetText({});
            }
        }
    }
    return kept;
}

}  // namespace calc
