// SPDX-License-Identifier: GPL-3.0-or-later
// Rules every window's field table keeps, checked the same way for all programs:
//   TEST(CrewLossFields, TableIsSound) { TForm1 form; testkit::ExpectSoundFieldTable(form); }
#pragma once

#include <gtest/gtest.h>

#include <charconv>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace calc::testkit {

// Lower-case ASCII words (letters, digits, '_') joined by single dots: "unit1.weapon3.reload".
inline bool IsWellFormedKey(std::string_view key) {
    bool wordStart = true;
    for (const char c : key) {
        if (c == '.') {
            if (wordStart) {
                return false;
            }
            wordStart = true;
            continue;
        }
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) {
            return false;
        }
        wordStart = false;
    }
    return !wordStart;
}

// N of "EditN", or 0 for any other name.
inline int EditNumber(std::string_view name) {
    constexpr std::string_view prefix = "Edit";
    if (!name.starts_with(prefix)) {
        return 0;
    }
    const std::string_view digits = name.substr(prefix.size());
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return error == std::errc{} && end == digits.data() + digits.size() ? number : 0;
}

// What is wrong with a window's field table, one line per fault; empty when it is sound.
inline std::vector<std::string> FieldTableFaults(const TForm& form) {
    std::vector<std::string> faults;
    const auto fault = [&faults](std::string_view what, std::string_view name) {
        faults.push_back(std::string(what) + ": " + std::string(name));
    };

    if (form.Fields().empty()) {
        fault("the window has no field table", form.Layout().caption);
    }
    std::set<std::string_view> keys;
    std::set<std::string_view> rowEdits;
    int previousNumber = 0;
    for (const FieldEntry& row : form.Fields()) {
        if (!IsWellFormedKey(row.key)) {
            fault("key not lower-case dot-separated ASCII", row.key);
        }
        if (!keys.insert(row.key).second) {
            fault("key given twice", row.key);
        }
        // A key spelled like a field name would shadow that field for scripts.
        if (row.key.starts_with("edit") && EditNumber("Edit" + std::string(row.key.substr(4))) != 0) {
            fault("key reads as a field name", row.key);
        }
        if (form.FindEdit(row.edit) == nullptr) {
            fault("row names no edit field", row.edit);
        } else if (!rowEdits.insert(row.edit).second) {
            fault("edit field in two rows", row.edit);
        }
        const int number = EditNumber(row.edit);
        if (number <= previousNumber) {
            fault("row out of EditN order", row.edit);
        }
        previousNumber = number;
        if (!row.writtenBy.empty() && !form.HasHandler(row.writtenBy)) {
            fault("written by a button without a handler", row.writtenBy);
        }
        if (row.role == FieldRole::Result && row.writtenBy.empty()) {
            fault("result that no button writes", row.key);
        }
        // Goal seek searches an input's domain: an empty one leaves nothing to search.
        if (!(row.domain.lowest <= row.domain.highest)) {
            fault("empty domain", row.key);
        }
        if (row.role == FieldRole::Result && row.domain != kAnyNumber) {
            fault("domain on a result no one types", row.key);
        }
    }
    // A menu names each button's action; a caption like "===>" says too little.
    for (const auto& control : form.Controls()) {
        const std::string_view name = control->Name();
        if (control->Layout().kind == ControlKind::Button && form.HasHandler(name) &&
            form.ActionName(name) == control->Layout().text) {
            fault("button without an action name", name);
        }
    }
    std::set<std::string> accessibleNames;
    for (const TEdit* edit : form.Edits()) {
        if (!rowEdits.contains(edit->Name())) {
            fault("edit field missing from the table", edit->Name());
        }
        // A screen reader must tell every field apart.
        if (!accessibleNames.insert(form.AccessibleName(*edit)).second) {
            fault("accessible name shared with another field", form.AccessibleName(*edit));
        }
    }
    return faults;
}

inline void ExpectSoundFieldTable(const TForm& form) {
    for (const std::string& fault : FieldTableFaults(form)) {
        ADD_FAILURE() << fault;
    }
}

}  // namespace calc::testkit
