// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_button.h"

#include "frame/form/derived_results.h"

namespace calc {

// Falls from the field table's writer, used only when the form has a handler for it, to the
// derived result's producer, then to Button1, even for an unknown name.
std::string DefaultSeekButton(const TForm& form, std::string_view result) {
    const FieldEntry* entry = FindFieldEntry(form.Fields(), result);
    if (entry != nullptr && !entry->writtenBy.empty() && form.HasHandler(entry->writtenBy)) {
        return std::string(entry->writtenBy);
    }
    if (const DerivedResult* derived = FindDerivedResult(form, result)) {
        return std::string(derived->producedBy);
    }
    return "Button1";
}

}  // namespace calc
