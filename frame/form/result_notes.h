// SPDX-License-Identifier: GPL-3.0-or-later
// A sentence a program adds to a result field's tooltip about the text it shows:
// battlecalc says when a unit shown as "---" would have been destroyed. The
// program provides the table (WindowLayout::resultNotes); the views only show it.
#pragma once

#include <string>
#include <string_view>

namespace calc {

class TForm;

struct ResultNote {
    std::string_view field;  // the result's key, "unit2.destroyed"
    // The sentence for the form's current texts, empty for none; may throw as
    // the program's handlers do, which the tooltip takes as no sentence.
    std::string (*text)(const TForm& form);
};

}  // namespace calc
