// SPDX-License-Identifier: GPL-3.0-or-later
// A button's press as every view runs it: the handler's error text (what the
// box shows, unchanged) and the field the user is to correct, with the label
// that stands beside it, so the view can name it and give it the focus.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "frame/form/form.h"

namespace calc {

struct PressOutcome {
    std::optional<std::string> error;  // empty: the press succeeded
    std::string field;                 // EditN of the field to correct; empty when none
    std::string fieldLabel;            // what a user reads beside that field

    bool Failed() const { return error.has_value(); }
};

// Runs the button's handler on the form. A text that is no number points at the
// field that held it; an overflow at the field read last when its value lies
// beyond the single range (the narrowest a handler rounds a field to), else at
// the first such input in tab order.
PressOutcome Press(TForm& form, std::string_view button);

}  // namespace calc
