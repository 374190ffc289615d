// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/numbers/fpu.h"

#include <cmath>

namespace calc {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

std::int64_t TruncToInt64(Extended value) {
    // 2^63 is exact in extended; anything at or above it (or below -2^63) does not fit.
    constexpr Extended limit = 9223372036854775808.0L;
    const Extended truncated = std::trunc(value);
    if (std::isnan(value) || truncated >= limit || truncated < -limit) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(truncated);
}

void UseExtendedPrecision() { SetX87ControlWord(kExtendedControlWord); }

std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }

}  // namespace calc
