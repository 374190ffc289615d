// SPDX-License-Identifier: GPL-3.0-or-later
// A roster: units one per row of a CSV file, for a program whose window holds two
// units side by side (fields keyed "unit1.*" and "unit2.*"). The header names a
// `name` column and the unit's input keys without the slot ("weapon1.damage",
// "hull"); a key the file leaves out takes the form's text.
#pragma once

#include <string>
#include <vector>

#include "frame/form/form.h"
#include "frame/form/unit_slots.h"

namespace calc {

struct Roster {
    std::vector<std::string> keys;                // every unit key, in the field table's order
    std::vector<std::string> names;               // one per unit
    std::vector<std::vector<std::string>> texts;  // per unit, one per key; empty where the file has no column
    char delimiter = ',';
    std::string lineEnd = "\n";
    bool byteOrderMark = false;
};

// Reads the whole file ("-": standard input); delimiter 0 detects it. Throws
// BatchUsageError for a file that cannot be used: unreadable, no `name` column, a
// column naming no unit input (with the closest key), a column given twice, or a
// row whose cells are missing or empty (naming its line). stopFd ends a waiting read.
Roster ReadRoster(const TForm& form, const std::string& path, char delimiter, int stopFd = -1);

}  // namespace calc
