// SPDX-License-Identifier: GPL-3.0-or-later
// The extended type every handler computes in: the x87 80-bit long double where
// the processor has it, else SoftExtended, which gives the same bits. The build
// can force the software type (CALC_SOFT_EXTENDED) to check it on x86-64.
// Code reaches the non-arithmetic operations through the names below, which
// exist for both types.
#pragma once

#include <cfloat>
#include <cstdint>

#include "frame/numbers/soft_extended.h"

#if !defined(CALC_SOFT_EXTENDED) && LDBL_MANT_DIG != 64
#define CALC_SOFT_EXTENDED 1
#endif

namespace calc {

#if defined(CALC_SOFT_EXTENDED) && CALC_SOFT_EXTENDED
using Extended = SoftExtended;
inline constexpr bool kSoftExtended = true;
#else
using Extended = long double;
inline constexpr bool kSoftExtended = false;

inline long double Trunc(long double x) { return __builtin_truncl(x); }
inline long double Floor(long double x) { return __builtin_floorl(x); }
inline long double Abs(long double x) { return __builtin_fabsl(x); }
inline long double Ldexp(long double x, int n) { return __builtin_ldexpl(x, n); }
inline long double Frexp(long double x, int* exponent) { return __builtin_frexpl(x, exponent); }
inline bool IsNan(long double x) { return __builtin_isnan(x); }
inline bool IsInf(long double x) { return __builtin_isinf(x); }
inline bool IsFinite(long double x) { return __builtin_isfinite(x); }
inline bool SignBit(long double x) { return __builtin_signbit(x); }
#endif

// significand x 2^exponent, exact for the constants of the number rules.
constexpr Extended ExtendedFromBits(std::uint64_t significand, int exponent) {
#if defined(CALC_SOFT_EXTENDED) && CALC_SOFT_EXTENDED
    return SoftExtended::FromScaled(false, significand, exponent);
#else
    long double value = static_cast<long double>(significand);
    for (; exponent > 0; --exponent) {
        value *= 2;
    }
    for (; exponent < 0; ++exponent) {
        value /= 2;
    }
    return value;
#endif
}

}  // namespace calc
