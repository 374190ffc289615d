// SPDX-License-Identifier: GPL-3.0-or-later
// The multiple of a step that a goal seek answer is rounded to.
#pragma once

#include <optional>

#include "frame/numbers/extended.h"

namespace calc {

// The multiple of step (> 0) nearest `value` on the side away from `across`: the
// smallest at or above value when across lies below it, else the largest at or
// below. Nothing when it lies beyond the double range.
// Examples: 892.4, across 892.3, step 1 -> 893;  892.3, across 892.4 -> 892.
std::optional<double> StepMultiple(double value, double across, Extended step);

}  // namespace calc
