// SPDX-License-Identifier: GPL-3.0-or-later
// One unit of a units table: its name, its input texts (by the table's input
// keys) and the notes of columns the table does not compute with.
#pragma once

#include <string>
#include <vector>

namespace calc {

struct UnitRow {
    std::string name;
    std::vector<std::string> texts;  // one per input key
    std::vector<std::string> notes;  // one per note column
    bool operator==(const UnitRow&) const = default;
};

}  // namespace calc
