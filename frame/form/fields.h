// SPDX-License-Identifier: GPL-3.0-or-later
// A window's field table: for every edit field a stable key that scripts, input
// set files and batch headers use beside its EditN name, whether the user types
// it or a button writes it, and the name a screen reader gives it.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace calc {

enum class FieldRole { Input, Result };

struct FieldEntry {
    std::string_view key;   // lower-case ASCII, dot-separated: "unit1.weapon3.reload"
    std::string_view edit;  // the layout's name: "Edit46"
    FieldRole role;                        // Result: only buttons write it; Input: the user types it
    std::string_view writtenBy = {};       // the button that writes the field, if any ("Button2")
    std::string_view accessibleName = {};  // empty: derived from the labels around the field
};

// A field by key or by EditN; nullptr when neither matches.
const FieldEntry* FindFieldEntry(std::span<const FieldEntry> fields, std::string_view name);

// The key nearest to a mistyped name (edit distance, ties to the first in the table).
std::string_view ClosestKey(std::span<const FieldEntry> fields, std::string_view name);

// "no field named 'unit1.hul' (did you mean 'unit1.hull'?)"
std::string UnknownFieldMessage(std::span<const FieldEntry> fields, std::string_view name);

}  // namespace calc
