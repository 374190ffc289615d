// Extended-precision arithmetic with the three trapped faults detected at the
// faulting operation. Every rounding to single or double in the calculators goes
// through ToSingle / ToDouble so that a reader can see each rounding point.
#pragma once

#include <cstdint>
#include <limits>

#include "exceptions.h"

static_assert(std::numeric_limits<long double>::digits == 64,
              "extended precision must be the x87 80-bit format (64-bit significand)");

namespace calc {

using Extended = long double;

// Rounds to nearest single; EOverflow when the result leaves the single range,
// EInvalidOp for a NaN. Tiny values become denormals or zero silently.
float ToSingle(Extended value);

// Rounds to nearest double, with the same faults as ToSingle.
double ToDouble(Extended value);

// Extended operations that fault like the trapping FPU: EOverflow when a finite
// computation leaves the extended range, EInvalidOp for inf - inf, 0 * inf, NaN.
Extended Add(Extended a, Extended b);
Extended Sub(Extended a, Extended b);
Extended Mul(Extended a, Extended b);
// 0 / 0 -> EInvalidOp, x / 0 -> EZeroDivide, too large -> EOverflow.
Extended Div(Extended a, Extended b);

// Truncates toward zero; EInvalidOp outside [-2^63, 2^63 - 1] or for a NaN.
std::int64_t TruncToInt64(Extended value);

}  // namespace calc
