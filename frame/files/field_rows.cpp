// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/files/field_rows.h"

#include <algorithm>
#include <optional>

#include "frame/files/escapes.h"
#include "frame/form/form.h"
#include "frame/form/tab_order.h"

namespace calc {
namespace {

// Turns field texts into tab-separated rows for the clipboard, and pasted rows back into a
// snapshot of names and texts. Copying escapes each text before joining; pasting cuts at line ends
// and tabs first and unescapes the cells last, so an escaped tab or line break never counts as a
// separator. The form is only read here: a paste yields a snapshot and changes no field.
// InputsToPasteInto makes the list of names that PastedFieldTexts fills when the rows carry no
// keys.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.emplace_back(text.substr(start, at - start));
        start = at + 1;
    }
    // What follows the last separator is a part too, so "a\t" gives "a" and "", and an empty text
    // gives one empty part, never none.
    parts.emplace_back(text.substr(start));
    return parts;
}

}  // namespace

// Rows end in LF or CRLF.
std::vector<std::string> ClipboardRows(std::string_view text) {
    std::vector<std::string> rows = Split(text, '\n');
    for (std::string& row : rows) {
        if (!row.empty() && row.back() == '\r') {
            row.pop_back();
        }
    }
    return rows;
}

std::vector<std::string> RowCells(std::string_view row) {
    std::vector<std::string> cells = Split(row, '\t');
    for (std::string& cell : cells) {
        if (std::optional<std::string> text = UnescapeFieldText(cell)) {
            cell = *text;  // else a backslash of the user's own: keep it as it is
        }
    }
    return cells;
}

namespace {

bool AllNameFields(const TForm& form, const std::vector<std::string>& names) {
    for (const std::string& name : names) {
        if (form.FindField(name) == nullptr) {
            return false;
        }
    }
    return !names.empty();
}

}  // namespace

std::string CopiedFieldRows(const TForm& form) {
    std::string keys;
    std::string texts;
    const auto add = [&](std::string_view key, const std::string& text) {
        // keys decides for both rows: after a first field with an empty text, texts is still empty
        // although a tab is due.
        if (!keys.empty()) {
            keys += '\t';
            texts += '\t';
        }
        keys += key;
        texts += EscapeFieldText(text);
    };
    // The inputs, then the results, each in the field table's order: a unit's
    // weapons, hull and shields, then the next unit's, whatever order the layout
    // creates the fields in.
    for (const FieldRole role : {FieldRole::Input, FieldRole::Result}) {
        for (const FieldEntry& entry : form.Fields()) {
            if (entry.role == role) {
                add(entry.key, form.Edit(entry.edit).Text());
            }
        }
    }
    for (const TEdit* edit : form.Edits()) {
        if (FindFieldEntry(form.Fields(), edit->Name()) == nullptr) {  // a window without a full table
            add(edit->Name(), edit->Text());
        }
    }
    return keys + '\n' + texts + '\n';
}

FieldSnapshot PastedFieldTexts(const TForm& form, std::string_view clipboard, const std::vector<std::string>& fields) {
    std::vector<std::string> rows = ClipboardRows(clipboard);
    // The line end after the last row leaves an empty row behind, as "a\n" splits into "a" and "".
    // A text of line ends alone sets nothing.
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    FieldSnapshot texts;
    if (rows.empty()) {
        return texts;
    }
    const std::vector<std::string> first = Split(rows.front(), '\t');
    // A row of keys with no second row under it is taken as plain texts.
    if (rows.size() >= 2 && AllNameFields(form, first)) {
        const std::vector<std::string> values = RowCells(rows[1]);
        // The shorter row sets the count: three keys over two texts set two fields and leave the
        // third out.
        for (std::size_t i = 0; i < first.size() && i < values.size(); ++i) {
            texts.emplace_back(first[i], values[i]);
        }
        return texts;
    }
    const std::vector<std::string> cells = RowCells(rows.front());
    for (std::size_t i = 0; i < fields.size() && i < cells.size(); ++i) {
        texts.emplace_back(fields[i], cells[i]);
    }
    return texts;
}

std::vector<std::string> InputsToPasteInto(const TForm& form, std::string_view focused) {
    std::vector<std::string> order;
    for (const TControl* stop : TabStops(form)) {
        if (stop->Layout().kind == ControlKind::Edit) {
            order.emplace_back(stop->Name());
        }
    }
    auto start = std::find(order.begin(), order.end(), focused);
    if (start == order.end()) {
        start = order.begin();
    }
    std::vector<std::string> targets;
    // Results are dropped only now, so a focused result still marks a place and filling starts at
    // the next input after it.
    for (auto it = start; it != order.end(); ++it) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), *it);
        if (entry == nullptr || entry->role == FieldRole::Input) {
            targets.push_back(*it);
        }
    }
    return targets;
}

}  // namespace calc
