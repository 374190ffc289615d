// SPDX-License-Identifier: GPL-3.0-or-later
// A window's field table: for every edit field a stable key that scripts, input
// set files and batch headers use beside its EditN name, whether the user types
// it or a button writes it, and the name a screen reader gives it.
#pragma once

#include <limits>
#include <span>
#include <string>
#include <string_view>

namespace calc {

enum class FieldRole { Input, Result };

// The values an input can stand for: a hit chance is a fraction, a hull has no
// negative hit points. Goal seek searches only these unless told otherwise; the
// handlers themselves still take any number.
struct FieldDomain {
    double lowest = -std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::max();
    bool operator==(const FieldDomain&) const = default;
};

inline constexpr FieldDomain kAnyNumber{};
inline constexpr FieldDomain kNotNegative{0, std::numeric_limits<double>::max()};
// Above 0: the smallest positive double up.
inline constexpr FieldDomain kPositive{std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()};
inline constexpr FieldDomain kFraction{0, 1};  // a chance, a colour component from 0 to 1
inline constexpr FieldDomain kPercent{0, 100};
inline constexpr FieldDomain kByte{0, 255};    // a colour component from 0 to 255

struct FieldEntry {
    std::string_view key;   // lower-case ASCII, dot-separated: "unit1.weapon3.reload"
    std::string_view edit;  // the layout's name: "Edit46"
    FieldRole role;                        // Result: only buttons write it; Input: the user types it
    std::string_view writtenBy = {};       // the button that writes the field, if any ("Button2")
    std::string_view accessibleName = {};  // empty: derived from the labels around the field
    FieldDomain domain = {};               // the values an input can stand for
};

// A field by key or by EditN; nullptr when neither matches.
const FieldEntry* FindFieldEntry(std::span<const FieldEntry> fields, std::string_view name);

// The key nearest to a mistyped name (edit distance, ties to the first in the table).
std::string_view ClosestKey(std::span<const FieldEntry> fields, std::string_view name);

// "no field named 'unit1.hul' (did you mean 'unit1.hull'?)"
std::string UnknownFieldMessage(std::span<const FieldEntry> fields, std::string_view name);

}  // namespace calc
