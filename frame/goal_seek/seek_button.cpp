// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/goal_seek/seek_button.h"

namespace calc {

std::string DefaultSeekButton(const TForm& form, std::string_view result) {
    const FieldEntry* entry = FindFieldEntry(form.Fields(), result);
    if (entry != nullptr && !entry->writtenBy.empty() && form.HasHandler(entry->writtenBy)) {
        return std::string(entry->writtenBy);
    }
    return "Button1";
}

}  // namespace calc
