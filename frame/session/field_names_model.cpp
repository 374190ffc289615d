// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/field_names_model.h"

#include <algorithm>

#include "frame/session/text_filter.h"

namespace calc {

// Each row's cells follow the order of kFieldNameColumns, since FieldNamesText prints them under
// that header by position.
std::vector<FieldNameRow> FieldNameRows(const TForm& form) {
    std::vector<FieldNameRow> rows;
    for (const FieldEntry& entry : form.Fields()) {
        // A field without an edit still gets its row, with an empty name.
        const TEdit* edit = form.FindEdit(entry.edit);
        rows.push_back({std::string(entry.key), std::string(entry.edit),
                        entry.role == FieldRole::Input ? "input" : "result",
                        edit != nullptr ? form.AccessibleName(*edit) : std::string()});
    }
    return rows;
}

// The matching rows are copied in their order and the input is left whole, so a shorter filter can
// be applied to the full list again. The filter must fit within one cell; it does not match across
// two.
std::vector<FieldNameRow> FilterFieldNames(const std::vector<FieldNameRow>& rows, std::string_view filter) {
    std::vector<FieldNameRow> shown;
    for (const FieldNameRow& row : rows) {
        if (std::ranges::any_of(row, [&](const std::string& cell) { return HoldsIgnoringCase(cell, filter); })) {
            shown.push_back(row);
        }
    }
    return shown;
}

std::string FieldNamesText(const std::vector<FieldNameRow>& rows) {
    // The lambda is generic because the header holds string views and the rows hold strings. Tabs
    // go between cells only, so the header becomes "key\tfield\tkind\tname\n".
    const auto line = [](const auto& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            text.append(i == 0 ? "" : "\t").append(cells[i]);
        }
        return text + '\n';
    };
    std::string text = line(kFieldNameColumns);
    for (const FieldNameRow& row : rows) {
        text += line(row);
    }
    return text;
}

}  // namespace calc
