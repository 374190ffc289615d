// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/result_text.h"

#include "frame/form/derived_results.h"

namespace calc {

// Resolves result names against the form's fields first and its derived results second, so a field
// wins when both know the name.
bool IsResultName(const TForm& form, std::string_view name) {
    return form.FindField(name) != nullptr || FindDerivedResult(form, name) != nullptr;
}

std::optional<std::string> ReadResultText(const TForm& form, std::string_view name) {
    if (const TEdit* edit = form.FindField(name)) {
        return edit->Text();
    }
    return DerivedResultText(form, name);
}

std::string ResultKey(const TForm& form, std::string_view name) {
    const TEdit* edit = form.FindField(name);
    // A name that is no field comes back unchanged, even an unknown one.
    return std::string(edit != nullptr ? form.KeyOf(*edit) : name);
}

}  // namespace calc
