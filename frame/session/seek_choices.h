// SPDX-License-Identifier: GPL-3.0-or-later
// What the Goal seek dialog's lists offer, the same in every view: the results
// (the fields a button writes, then the results no field shows), the inputs
// and the buttons, each by key with the label a user reads.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frame/form/form.h"

namespace calc {

struct SeekChoice {
    std::string key;    // what the question holds
    std::string label;  // "unit2.hull (Unit 2, Hull HPs)"
};

struct SeekChoices {
    std::vector<SeekChoice> results;
    std::vector<SeekChoice> inputs;
    std::vector<SeekChoice> buttons;  // those with a handler; a view asks only when there are two or more
};

SeekChoices SeekChoicesOf(const TForm& form);

std::vector<std::string> ChoiceLabels(const std::vector<SeekChoice>& choices);

// The position of `key` in the choices; nothing when none has it.
std::optional<std::size_t> ChoiceIndex(const std::vector<SeekChoice>& choices, const std::string& key);

}  // namespace calc
