// SPDX-License-Identifier: GPL-3.0-or-later
// The relation reload rate = maximum value / total reload time, solved for
// either unknown: the divisor is the total reload time or the reload rate.
#pragma once

namespace calc {

// maximum / divisor in extended precision, rounded once to double. A zero
// divisor (of either sign) gives 0 without dividing; a negative one divides.
// EOverflow when the quotient leaves the double range.
double ReloadQuotient(double maximum, double divisor);

}  // namespace calc
