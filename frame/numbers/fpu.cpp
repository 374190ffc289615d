// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/numbers/fpu.h"

namespace calc {

void RaiseInvalidOp() { throw EInvalidOp(); }
void RaiseZeroDivide() { throw EZeroDivide(); }
void RaiseOverflow() { throw EOverflow(); }

std::int64_t TruncToInt64(Extended value) {
    // 2^63 is exact in extended; anything at or above it (or below -2^63) does not fit.
    constexpr Extended limit = ExtendedFromBits(1, 63);
    const Extended truncated = Trunc(value);
    // NaN needs its own test, since every ordered comparison with it is false. The bounds are
    // uneven: -2^63 passes, 2^63 does not, and both infinities fail. The cast below is defined
    // only within them.
    if (IsNan(value) || truncated >= limit || truncated < -limit) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(truncated);
}

void UseExtendedPrecision() { SetX87ControlWord(kExtendedControlWord); }

#if defined(__x86_64__) || defined(__i386__)
std::uint16_t X87ControlWord() {
    std::uint16_t word = 0;
    // volatile keeps the compiler from reusing an earlier read.
    __asm__ volatile("fnstcw %0" : "=m"(word));
    return word;
}

void SetX87ControlWord(std::uint16_t word) { __asm__ volatile("fldcw %0" : : "m"(word)); }
#else
namespace {
// One word per thread, like the real register: setting it on one thread leaves the others alone.
thread_local std::uint16_t controlWord = kExtendedControlWord;
}

std::uint16_t X87ControlWord() { return controlWord; }
void SetX87ControlWord(std::uint16_t word) { controlWord = word; }
#endif

}  // namespace calc
