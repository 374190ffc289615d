// SPDX-License-Identifier: GPL-3.0-or-later
// The columns of a program's units table: a unit's name, the inputs a unit
// gives, then the results its row computes. A program whose window holds two
// units side by side ("unit1.*", "unit2.*") keys its units without the slot, as
// a roster does; any other program keys them as its batch rows do.
#pragma once

#include <string>
#include <vector>

#include "frame/form/program_info.h"

namespace calc {

struct TableColumns {
    // Two units side by side: a row is one unit, computed against the others.
    bool twoSlots = false;
    // The inputs a unit gives: roster keys for two slots, else the inputs the
    // press leaves alone (colorcalc's Button1 writes the 0-1 values, so those are no input).
    std::vector<std::string> inputKeys;
    // What a row computes, by key (empty for two slots: a unit alone fights nobody).
    std::vector<std::string> resultKeys;
    // The form's initial text of each input, what an empty cell stands for.
    std::vector<std::string> initialTexts;
};

inline constexpr const char* kNameColumn = "name";
inline constexpr const char* kTablePress = "Button1";  // the press of every row, as a batch run's default

TableColumns TableColumnsOf(const ProgramInfo& program);

// The field key of a unit input in a slot: "unit2.hull" for slot 2; the key
// itself when the program has no slots (slot 0).
std::string SlotKey(const std::string& key, int slot);

}  // namespace calc
