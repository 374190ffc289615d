// SPDX-License-Identifier: GPL-3.0-or-later
// The scale a model needs for a new unit size, the scale being taken as
// proportional to the unit size.
#pragma once

namespace calc {

// Only meaningful for positive arguments; the window never calls it otherwise.
// The quotient is rounded to double before it is multiplied, which decides the
// last digit shown: 1, 13, 7 -> 0.538461538461539 (multiplying first would end in 8).
// EOverflow when the quotient or the product leaves the double range.
double NewScaleSOD(double currentScaleSOD, double currentUnitSize, double newUnitSize);

}  // namespace calc
