#include "fpu.h"

#include <cmath>

namespace calc {
namespace {

// A finite computation that produced a non-finite result faulted.
Extended Checked(Extended result, Extended a, Extended b) {
    if (std::isnan(result)) {
        throw EInvalidOp();
    }
    if (std::isinf(result) && std::isfinite(a) && std::isfinite(b)) {
        throw EOverflow();
    }
    return result;
}

template <typename Narrow>
Narrow Round(Extended value) {
    if (std::isnan(value)) {
        throw EInvalidOp();
    }
    const Narrow narrowed = static_cast<Narrow>(value);
    if (std::isinf(narrowed) && std::isfinite(value)) {
        throw EOverflow();
    }
    return narrowed;
}

}  // namespace

float ToSingle(Extended value) { return Round<float>(value); }
double ToDouble(Extended value) { return Round<double>(value); }

Extended Add(Extended a, Extended b) { return Checked(a + b, a, b); }
Extended Sub(Extended a, Extended b) { return Checked(a - b, a, b); }
Extended Mul(Extended a, Extended b) { return Checked(a * b, a, b); }

Extended Div(Extended a, Extended b) {
    if (b == 0 && !std::isinf(a)) {  // an infinite dividend gives infinity, no fault
        if (a == 0 || std::isnan(a)) {
            throw EInvalidOp();
        }
        throw EZeroDivide();
    }
    return Checked(a / b, a, b);
}

std::int64_t TruncToInt64(Extended value) {
    // 2^63 is exact in extended; anything at or above it (or below -2^63) does not fit.
    constexpr Extended limit = 9223372036854775808.0L;
    const Extended truncated = std::trunc(value);
    if (std::isnan(value) || truncated >= limit || truncated < -limit) {
        throw EInvalidOp();
    }
    return static_cast<std::int64_t>(truncated);
}

}  // namespace calc
