// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts as spreadsheet rows (frame/files/field_rows.h) in Qt's strings.
#pragma once

#include <QString>

#include <vector>

#include "frame/form/field_snapshot.h"

namespace calc {

// A header row of every field's key and a row of their texts, in reading order:
// the inputs in the field table's order, then the results.
QString FieldRows(const TForm& form);

// What a pasted clipboard text sets. A row of keys followed by a row of texts
// (what FieldRows copies) sets those fields by name; any other text's first row
// fills `fields` (EditN names, in tab order) one cell each, from the first on.
FieldSnapshot PastedRowTexts(const TForm& form, const QString& clipboard, const std::vector<QString>& fields);

}  // namespace calc
