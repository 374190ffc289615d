// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/unit_slots.h"

namespace calc {

std::vector<std::string> UnitKeys(const TForm& form) {
    constexpr std::string_view kSlot1 = "unit1.";
    std::vector<std::string> keys;
    for (const FieldEntry& field : form.Fields()) {
        // With "unit1.hull" and "unit2.hull" both inputs, "hull" is returned; if slot 2 lacks it
        // or has it as a result, it is left out. Keys come in the table's slot 1 order.
        if (field.role == FieldRole::Input && field.key.starts_with(kSlot1)) {
            std::string key(field.key.substr(kSlot1.size()));
            const FieldEntry* twin = FindFieldEntry(form.Fields(), "unit2." + key);
            if (twin != nullptr && twin->role == FieldRole::Input) {
                keys.push_back(std::move(key));
            }
        }
    }
    return keys;
}

}  // namespace calc
