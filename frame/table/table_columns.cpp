// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/table_columns.h"

#include "frame/form/unit_slots.h"
#include "frame/table/table_runner.h"

namespace calc {

// Derives a table's columns from a newly created form that lives only for this call. If UnitKeys
// finds any keys the program has two slots; otherwise the inputs are the form's input fields that
// the press does not write, and a temporary TableRunner bound to them supplies the result keys.
// The initial texts run parallel to inputKeys, read from slot 1 when there are two slots.
TableColumns TableColumnsOf(const ProgramInfo& program) {
    const std::unique_ptr<TForm> made = program.createForm();
    const TForm& form = *made;
    TableColumns columns;
    columns.inputKeys = UnitKeys(form);
    columns.twoSlots = !columns.inputKeys.empty();
    if (!columns.twoSlots) {
        for (const FieldEntry& field : form.Fields()) {
            if (field.role == FieldRole::Input && field.writtenBy != kTablePress) {
                columns.inputKeys.emplace_back(field.key);
            }
        }
        columns.resultKeys = TableRunner(program, columns.inputKeys, ".").ResultKeys();
    }
    for (const std::string& key : columns.inputKeys) {
        columns.initialTexts.emplace_back(form.Field(SlotKey(key, columns.twoSlots ? 1 : 0)).Layout().text);
    }
    return columns;
}

std::string SlotKey(const std::string& key, int slot) {
    return slot == 0 ? key : "unit" + std::to_string(slot) + "." + key;
}

}  // namespace calc
