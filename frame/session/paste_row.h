// SPDX-License-Identifier: GPL-3.0-or-later
// Edit > Paste row: a spreadsheet's row into the inputs, or another program's
// copy (a row of keys, then a row of texts) matched by key. A key of another
// program that lacks this one's unit prefix ("weapon1.damage") goes to the
// focused unit's field ("unit2.weapon1.damage"); what fits nowhere is skipped,
// and the view's status line says what was pasted and what was not.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/field_snapshot.h"

namespace calc {

struct PastedRow {
    FieldSnapshot texts;               // what to set, by key or EditN
    std::vector<std::string> skipped;  // header names that are no input here
    bool byKey = false;
    // "Pasted 3 fields by key; skipped: output, x" (empty for a plain row).
    std::string Status() const;
};

// `focused` is the EditN with the focus, empty for none.
PastedRow PasteRow(const TForm& form, std::string_view clipboard, std::string_view focused);

}  // namespace calc
