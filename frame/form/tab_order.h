// SPDX-License-Identifier: GPL-3.0-or-later
// The order Tab visits a window's controls, from its layout table: every view
// builds the same order from it.
#pragma once

#include <vector>

#include "frame/form/form.h"

namespace calc {

// The edits and buttons in tab order. Tab runs through the window's own
// controls, and inside a group box at the box's place; equal orders keep their
// creation order.
std::vector<const TControl*> TabStops(const TForm& form);

}  // namespace calc
