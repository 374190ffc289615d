// SPDX-License-Identifier: GPL-3.0-or-later
// The sentence a view's status bar shows after a press that succeeded, such as
// battlecalc's times to kill; the same text in every view.
#pragma once

#include <string>

#include "frame/form/form.h"

namespace calc {

// Empty when the program says nothing after a press, or when working the
// sentence out fails (the press's own box has said what went wrong).
std::string StatusAfterPress(const TForm& form);

}  // namespace calc
