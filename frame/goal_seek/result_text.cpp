// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/result_text.h"

namespace calc {

std::optional<std::string> ReadResultText(const TForm& form, std::string_view name) {
    if (const TEdit* edit = form.FindField(name)) {
        return edit->Text();
    }
    return std::nullopt;
}

std::string ResultKey(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    return std::string(edit != nullptr ? form.KeyOf(*edit) : name);
}

}  // namespace calc
