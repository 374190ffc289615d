// SPDX-License-Identifier: GPL-3.0-or-later
// Extended-precision arithmetic with the three trapped faults detected at the
// faulting operation. Every rounding to single or double in the calculators goes
// through ToSingle / ToDouble so that a reader can see each rounding point.
#pragma once

#include <cstdint>
#include <limits>

#include "frame/numbers/exceptions.h"
#include "frame/numbers/extended.h"

static_assert(std::numeric_limits<calc::Extended>::digits == 64, "extended precision has a 64-bit significand");

namespace calc {

// The faults, thrown from one cold place so the checks below stay small enough
// to inline into the hot loops of the searches.
[[noreturn]] void RaiseInvalidOp();
[[noreturn]] void RaiseZeroDivide();
[[noreturn]] void RaiseOverflow();

namespace detail {

// A finite computation that produced a non-finite result faulted.
inline Extended Checked(Extended result, Extended a, Extended b) {
    if (IsNan(result)) [[unlikely]] {
        RaiseInvalidOp();
    }
    if (IsInf(result) && IsFinite(a) && IsFinite(b)) [[unlikely]] {
        RaiseOverflow();
    }
    return result;
}

template <typename Narrow>
inline Narrow Round(Extended value) {
    if (IsNan(value)) [[unlikely]] {
        RaiseInvalidOp();
    }
    const Narrow narrowed = static_cast<Narrow>(value);
    if (__builtin_isinf(narrowed) && IsFinite(value)) [[unlikely]] {
        RaiseOverflow();
    }
    return narrowed;
}

}  // namespace detail

// Rounds to nearest single; EOverflow when the result leaves the single range,
// EInvalidOp for a NaN. Tiny values become denormals or zero silently.
inline float ToSingle(Extended value) { return detail::Round<float>(value); }

// Rounds to nearest double, with the same faults as ToSingle.
inline double ToDouble(Extended value) { return detail::Round<double>(value); }

// Extended operations that fault like the trapping FPU: EOverflow when a finite
// computation leaves the extended range, EInvalidOp for inf - inf, 0 * inf, NaN.
inline Extended Add(Extended a, Extended b) { return detail::Checked(a + b, a, b); }
inline Extended Sub(Extended a, Extended b) { return detail::Checked(a - b, a, b); }
inline Extended Mul(Extended a, Extended b) { return detail::Checked(a * b, a, b); }

// 0 / 0 -> EInvalidOp, x / 0 -> EZeroDivide, too large -> EOverflow. An infinite
// dividend gives infinity, no fault.
inline Extended Div(Extended a, Extended b) {
    if (b == 0 && !IsInf(a)) [[unlikely]] {
        if (a == 0 || IsNan(a)) {
            RaiseInvalidOp();
        }
        RaiseZeroDivide();
    }
    return detail::Checked(a / b, a, b);
}

// Truncates toward zero; EInvalidOp outside [-2^63, 2^63 - 1] or for a NaN.
std::int64_t TruncToInt64(Extended value);

// The x87 control word the arithmetic above is written for: 64-bit significand,
// round to nearest, every exception masked (the checks above find the faults).
inline constexpr std::uint16_t kExtendedControlWord = 0x037F;

// Sets the calling thread's x87 control word (on a processor without the x87, a
// per-thread word that the software type does not need but tests can read) to kExtendedControlWord. A thread
// does not always start there: on Windows, threads made by CreateThread or
// _beginthreadex (QThread's way) start at 53-bit precision, where extended
// results, and so parsed and printed digits, differ. Every entry that computes
// calls it first: the program's start and the body of every worker thread.
void UseExtendedPrecision();

std::uint16_t X87ControlWord();
void SetX87ControlWord(std::uint16_t word);

}  // namespace calc
