// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/paste_row.h"

#include "frame/files/field_rows.h"

namespace calc {
namespace {

// The input a header name means here: its own key, else the key under the
// focused field's first part ("unit2." of "unit2.hull").
const FieldEntry* InputNamed(const TForm& form, const std::string& name, std::string_view prefix) {
    // With the prefix "unit2.", the name "weapon1.damage" is tried as written and then as
    // "unit2.weapon1.damage". The plain name goes first, so a key that exists as it stands is not
    // redirected to the focused unit.
    for (const std::string& key : {name, std::string(prefix) + name}) {
        const FieldEntry* entry = FindFieldEntry(form.Fields(), key);
        // The lookup also answers to an EditN, so the key is compared again: only a real key in
        // the header picks an input, and a result field is refused.
        if (entry != nullptr && entry->role == FieldRole::Input && entry->key == key) {
            return entry;
        }
        // Without a prefix the second candidate equals the first.
        if (prefix.empty()) {
            break;
        }
    }
    return nullptr;
}

// Looser than InputNamed: a result's key or an EditN counts too. A header of nothing but results
// therefore still pastes by key, and its names end up in the skipped list.
bool NamesAField(const TForm& form, const std::string& name, std::string_view prefix) {
    return FindFieldEntry(form.Fields(), name) != nullptr ||
           (!prefix.empty() && FindFieldEntry(form.Fields(), std::string(prefix) + name) != nullptr);
}

}  // namespace

std::string PastedRow::Status() const {
    if (!byKey) {
        return {};
    }
    std::string status = "Pasted " + std::to_string(texts.size()) + (texts.size() == 1 ? " field" : " fields") + " by key";
    for (std::size_t i = 0; i < skipped.size(); ++i) {
        status += (i == 0 ? "; skipped: " : ", ") + skipped[i];
    }
    return status;
}

PastedRow PasteRow(const TForm& form, std::string_view clipboard, std::string_view focused) {
    PastedRow pasted;
    std::vector<std::string> rows = ClipboardRows(clipboard);
    // Trailing empty rows would otherwise count towards the two rows that a paste by key needs.
    while (!rows.empty() && rows.back().empty()) {
        rows.pop_back();
    }
    std::string prefix;
    if (const FieldEntry* entry = focused.empty() ? nullptr : FindFieldEntry(form.Fields(), focused)) {
        const std::string_view key = entry->key;
        // The dot stays in the prefix: "unit2.hull" gives "unit2.". A key without a dot leaves it
        // empty.
        if (const auto dot = key.find('.'); dot != std::string_view::npos) {
            prefix = key.substr(0, dot + 1);
        }
    }
    const std::vector<std::string> header = rows.empty() ? std::vector<std::string>() : RowCells(rows.front());
    bool keys = rows.size() >= 2 && !header.empty();
    bool any = false;
    for (const std::string& name : header) {
        any = any || NamesAField(form, name, prefix);
    }
    // One known name is enough to paste by key. Otherwise the whole clipboard goes in by position,
    // and byKey stays false so that Status is empty.
    if (!keys || !any) {
        pasted.texts = PastedFieldTexts(form, clipboard, InputsToPasteInto(form, focused));
        return pasted;
    }
    pasted.byKey = true;
    const std::vector<std::string> values = RowCells(rows[1]);
    for (std::size_t i = 0; i < header.size(); ++i) {
        const FieldEntry* entry = InputNamed(form, header[i], prefix);
        // A name past the last value is skipped, while an empty cell within the row is pasted as
        // an empty text. Values beyond the header and rows after the second are ignored.
        if (entry == nullptr || i >= values.size()) {
            pasted.skipped.push_back(header[i]);
            continue;
        }
        pasted.texts.emplace_back(entry->key, values[i]);
    }
    return pasted;
}

}  // namespace calc
