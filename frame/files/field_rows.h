// SPDX-License-Identifier: GPL-3.0-or-later
// Field texts as spreadsheet rows: cells separated by tabs, rows by line ends.
// A text's own tabs and line breaks are escaped (escapes.h), so a row stays a row.
// What every view's Copy inputs and results and Paste row put and take.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/form/field_snapshot.h"

namespace calc {

// A header row of every field's key and a row of their texts, in reading order:
// the inputs in the field table's order, then the results.
std::string CopiedFieldRows(const TForm& form);

// What a pasted clipboard text sets. A row of keys followed by a row of texts
// (what CopiedFieldRows makes) sets those fields by name; any other text's first
// row fills `fields` (EditN names, in tab order) one cell each, from the first on.
FieldSnapshot PastedFieldTexts(const TForm& form, std::string_view clipboard, const std::vector<std::string>& fields);

// A clipboard text's rows (LF or CRLF ends) and a row's cells, unescaped.
std::vector<std::string> ClipboardRows(std::string_view text);
std::vector<std::string> RowCells(std::string_view row);

// The fields a pasted row fills: the inputs in tab order, from the focused field
// on (`focused` is its EditN name; from the first when no field has the focus).
std::vector<std::string> InputsToPasteInto(const TForm& form, std::string_view focused);

}  // namespace calc
