// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/reload.h"

#include "frame/numbers/fpu.h"

namespace calc {

// Answers 0 for a divisor equal to 0, and otherwise rounds one extended quotient.
double ReloadQuotient(double maximum, double divisor) {
    if (divisor == 0) {
        return 0;
    }
    return ToDouble(Div(maximum, divisor));
}

}  // namespace calc
