// SPDX-License-Identifier: GPL-3.0-or-later
// The x87 80-bit extended format computed with integers, for processors whose
// long double is something else. Each operation gives the bits the x87 gives
// with a 64-bit significand and round to nearest, ties to even, every exception
// masked: overflow becomes infinity, underflow a denormal or zero, an invalid
// operation the x87's default NaN. The checked operations in fpu.h find the
// faults in the results, as they do for the hardware.
//
// The layout is the x87's memory image: an explicit integer bit in a 64-bit
// significand, then the sign and a 15-bit exponent biased by 16383.
#pragma once

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <limits>
#include <type_traits>

namespace calc {

// Arithmetic splits an operand into a sign, an unbiased exponent and a significand with its top
// bit set, works on that in 128-bit integers, and hands the result to RoundPack, which rounds it
// once and applies the range limits. Add, multiply and divide deal with NaN, infinity and zero
// first, because Unpack counts leading zeros and needs a finite non-zero value. Conversions from
// integers and IEEE formats build the fields directly where they are exact, while conversion to a
// narrower format has its own rounding in ToIeee. Comparisons go through Order. Operations return
// new values, so the two stored fields are the only state.
class SoftExtended {
public:
    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kMaxBiased = 0x7FFF;
    static constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t{1} << 62;

    constexpr SoftExtended() = default;
    template <typename Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>, int> = 0>
    constexpr SoftExtended(Int value) {  // NOLINT: integers convert exactly, as into the x87
        if constexpr (std::is_signed_v<Int>) {
            // The magnitude is formed by unsigned subtraction, so the lowest int64, whose negation
            // does not fit in int64, yields 2^63 without signed overflow.
            const auto wide = static_cast<std::int64_t>(value);
            *this = FromInteger(wide < 0, wide < 0 ? 0 - static_cast<std::uint64_t>(wide) : static_cast<std::uint64_t>(wide));
        } else {
            *this = FromInteger(false, static_cast<std::uint64_t>(value));
        }
    }
    constexpr SoftExtended(float value) : SoftExtended(FromIeee(std::bit_cast<std::uint32_t>(value), 23, 8)) {}  // NOLINT
    constexpr SoftExtended(double value) : SoftExtended(FromIeee(std::bit_cast<std::uint64_t>(value), 52, 11)) {}  // NOLINT

#if LDBL_MANT_DIG == 64
    // Where long double is the x87 format the two share their bits.
    SoftExtended(long double value) {  // NOLINT: exact
        // Only ten bytes hold the value: eight of significand, then two of sign and exponent. The
        // padding that follows in a long double is left out.
        std::memcpy(&significand_, &value, sizeof significand_);
        std::memcpy(&signExponent_, reinterpret_cast<const char*>(&value) + sizeof significand_, sizeof signExponent_);
    }
    explicit operator long double() const {
        long double value = 0;
        std::memcpy(&value, &significand_, sizeof significand_);
        std::memcpy(reinterpret_cast<char*>(&value) + sizeof significand_, &signExponent_, sizeof signExponent_);
        return value;
    }
#elif LDBL_MANT_DIG == 113
    // An IEEE quad long double (64-bit ARM), rounded once; its exponent range is
    // the x87's, so only the significand is cut.
    constexpr SoftExtended(long double value) {  // NOLINT: for literals
        const auto bits = std::bit_cast<unsigned __int128>(value);
        const bool negative = (bits >> 127) != 0;
        const auto biased = static_cast<int>((bits >> 112) & kMaxBiased);
        const unsigned __int128 fraction = bits & ((static_cast<unsigned __int128>(1) << 112) - 1);
        // Shifting by 49 keeps the top 63 of the 112 fraction bits and lands the quad's quiet bit
        // on bit 62. The quiet bit is set regardless, since a payload held only in the cut bits
        // would otherwise read as infinity.
        if (biased == kMaxBiased) {
            *this = fraction == 0 ? Infinity(negative)
                                  : FromParts(negative, kMaxBiased, kIntegerBit | kQuietBit | static_cast<std::uint64_t>(fraction >> 49));
            return;
        }
        // A quad denormal has no hidden bit and shares the scale of biased exponent 1, so the bit
        // is added only for normals.
        const unsigned __int128 m = biased == 0 ? fraction : fraction | (static_cast<unsigned __int128>(1) << 112);
        if (m == 0) {
            *this = FromParts(negative, 0, 0);
            return;
        }
        // lead is the index of the top set bit, from 0 to 112. For a normal it is 112, which
        // cancels the 112 in the exponent, and the shift then moves that bit to position 127 as
        // RoundPack requires.
        const auto high = static_cast<std::uint64_t>(m >> 64);
        const int lead = high != 0 ? 127 - __builtin_clzll(high) : 63 - __builtin_clzll(static_cast<std::uint64_t>(m));
        const int exponent = (biased == 0 ? 1 : biased) - kBias - 112 + lead;
        *this = RoundPack(negative, exponent, m << (127 - lead));
    }
#endif

    // The value sign x significand x 2^(exponent - 63), significand not normalised.
    static constexpr SoftExtended FromParts(bool negative, std::uint16_t biasedExponent, std::uint64_t significand) {
        // The fields are stored unchecked. For a biased exponent of 1 or more the caller must
        // supply the integer bit, because Order compares the stored fields without normalising
        // them.
        SoftExtended x;
        x.significand_ = significand;
        x.signExponent_ = static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biasedExponent);
        return x;
    }
    // significand x 2^exponent, rounded once.
    static constexpr SoftExtended FromScaled(bool negative, std::uint64_t significand, int exponent) {
        // Zero has no top bit to find, and the leading-zero count is undefined for it.
        if (significand == 0) {
            return FromParts(negative, 0, 0);
        }
        // The exponent passed on is that of the top set bit. For significand 10 and exponent 0,
        // lead is 3, so the value becomes binary 1.01 x 2^3.
        const int lead = 63 - __builtin_clzll(significand);
        return RoundPack(negative, exponent + lead, static_cast<unsigned __int128>(significand) << (127 - lead));
    }

    constexpr std::uint64_t Significand() const { return significand_; }
    constexpr std::uint16_t SignExponent() const { return signExponent_; }
    constexpr std::uint16_t BiasedExponent() const { return signExponent_ & kMaxBiased; }
    constexpr bool Negative() const { return (signExponent_ & 0x8000) != 0; }
    // The shift drops the explicit integer bit, so only the 63 fraction bits decide between a NaN
    // and an infinity.
    constexpr bool IsNan() const { return BiasedExponent() == kMaxBiased && (significand_ << 1) != 0; }
    constexpr bool IsInf() const { return BiasedExponent() == kMaxBiased && (significand_ << 1) == 0; }
    // A zero significand counts as zero under any exponent but the highest, which belongs to
    // infinity and NaN.
    constexpr bool IsZero() const { return significand_ == 0 && BiasedExponent() != kMaxBiased; }

    // Nearest, ties to even, into the narrower format; beyond its range infinity.
    explicit constexpr operator double() const { return std::bit_cast<double>(ToIeee(52, 11)); }
    explicit constexpr operator float() const { return std::bit_cast<float>(static_cast<std::uint32_t>(ToIeee(23, 8))); }
    // Toward zero; a NaN or a value outside the type gives the x87's integer
    // indefinite (the lowest int64) before the narrowing.
    template <typename Int, std::enable_if_t<std::is_integral_v<Int> && !std::is_same_v<Int, bool>, int> = 0>
    explicit constexpr operator Int() const {
        // The narrowing keeps the low bits: 2^32 + 5 becomes 5 in a 32-bit type, and the
        // indefinite value becomes 0 there. An unsigned 64-bit target also gets the indefinite
        // value for anything from 2^63 up.
        return static_cast<Int>(TruncatedInt64());
    }

    // Flips the sign bit alone, so +0 becomes -0, which subtracting from zero would not give.
    constexpr SoftExtended operator-() const { return FromParts(!Negative(), BiasedExponent(), significand_); }

    friend constexpr SoftExtended operator+(SoftExtended a, SoftExtended b) { return AddSigned(a, b, false); }
    // Subtraction passes a flag instead of negating b, so that a NaN in b reaches PropagateNan
    // with its own sign.
    friend constexpr SoftExtended operator-(SoftExtended a, SoftExtended b) { return AddSigned(a, b, true); }
    friend constexpr SoftExtended operator*(SoftExtended a, SoftExtended b) { return Multiply(a, b); }
    friend constexpr SoftExtended operator/(SoftExtended a, SoftExtended b) { return Divide(a, b); }
    constexpr SoftExtended& operator+=(SoftExtended b) { return *this = *this + b; }
    constexpr SoftExtended& operator-=(SoftExtended b) { return *this = *this - b; }
    constexpr SoftExtended& operator*=(SoftExtended b) { return *this = *this * b; }
    constexpr SoftExtended& operator/=(SoftExtended b) { return *this = *this / b; }

    // A NaN is unordered: every comparison but != is false.
    friend constexpr bool operator==(SoftExtended a, SoftExtended b) { return Order(a, b) == 0; }
    friend constexpr bool operator!=(SoftExtended a, SoftExtended b) { return Order(a, b) != 0; }
    friend constexpr bool operator<(SoftExtended a, SoftExtended b) { return Order(a, b) == -1; }
    friend constexpr bool operator>(SoftExtended a, SoftExtended b) { return Order(a, b) == 1; }
    // Written out rather than as the negation of >, which would be true for a NaN.
    friend constexpr bool operator<=(SoftExtended a, SoftExtended b) {
        const int o = Order(a, b);
        return o == -1 || o == 0;
    }
    friend constexpr bool operator>=(SoftExtended a, SoftExtended b) {
        const int o = Order(a, b);
        return o == 1 || o == 0;
    }

    // Integral parts, exact: toward zero, and toward minus infinity.
    constexpr SoftExtended Trunc() const { return Integral(false); }
    // Rounding away from zero is requested only for negative values; for the others truncation is
    // already the floor.
    constexpr SoftExtended Floor() const { return Integral(Negative()); }
    // value x 2^n with one rounding where the result leaves the normal range.
    constexpr SoftExtended Ldexp(int n) const {
        if (IsNan()) {
            return Quiet(*this);
        }
        if (IsInf() || IsZero()) {
            return *this;
        }
        const Unpacked u = Unpack(*this);
        // The sum is taken in long long so that an extreme n cannot overflow. The clamp at 40000
        // either way is still far outside the exponent range, so RoundPack gives the same infinity
        // or zero as the true exponent would.
        const long long e = static_cast<long long>(u.exponent) + n;
        const int clamped = e > 40000 ? 40000 : e < -40000 ? -40000 : static_cast<int>(e);
        return RoundPack(u.negative, clamped, static_cast<unsigned __int128>(u.significand) << 64);
    }
    // The fraction in [0.5, 1) with the value's sign and the power of two; a
    // zero, infinity or NaN comes back as it is with the power 0.
    constexpr SoftExtended Frexp(int* exponent) const {
        *exponent = 0;
        if (IsNan()) {
            return Quiet(*this);
        }
        if (IsInf() || IsZero()) {
            return *this;
        }
        // Unpack also normalises a denormal, so the fraction has its top bit set in every case.
        // For 8 the unpacked exponent is 3, and the result is 0.5 with the power 4.
        const Unpacked u = Unpack(*this);
        *exponent = u.exponent + 1;
        return FromParts(u.negative, kBias - 1, u.significand);
    }

    static constexpr SoftExtended DefaultNan() { return FromParts(true, kMaxBiased, kIntegerBit | kQuietBit); }
    static constexpr SoftExtended Infinity(bool negative) { return FromParts(negative, kMaxBiased, kIntegerBit); }

private:
    // A finite non-zero value: significand (top bit set) x 2^(exponent - 63).
    struct Unpacked {
        bool negative;
        int exponent;
        std::uint64_t significand;
    };

    // The argument must be finite and non-zero. Biased exponent 0 has the scale of 1, so the
    // smallest denormal, significand 1, is shifted by 63 and comes out as 2^63 with exponent
    // -16382 - 63 = -16445.
    static constexpr Unpacked Unpack(SoftExtended x) {
        const int biased = x.BiasedExponent();
        std::uint64_t s = x.significand_;
        int e = (biased == 0 ? 1 : biased) - kBias;
        const int shift = __builtin_clzll(s);
        s <<= shift;
        e -= shift;
        return {x.Negative(), e, s};
    }

    // Shifts right and folds the lost bits into the lowest bit, so later rounding can still tell
    // an exact tie from a value just above it. Binary 1001 shifted by 2 gives 11, not 10.
    static constexpr unsigned __int128 ShiftRightSticky(unsigned __int128 m, int shift) {
        if (shift <= 0) {
            return m;
        }
        // Shifting a 128-bit value by its full width or more is undefined, so this case is
        // answered separately.
        if (shift >= 128) {
            return m != 0 ? 1 : 0;
        }
        const unsigned __int128 lost = m & ((static_cast<unsigned __int128>(1) << shift) - 1);
        return (m >> shift) | (lost != 0 ? 1 : 0);
    }

    // m (top bit set) x 2^(exponent - 127), rounded to 64 bits once, with the
    // extended range: a denormal below it, infinity above.
    static constexpr SoftExtended RoundPack(bool negative, int exponent, unsigned __int128 m) {
        int biased = exponent + kBias;
        // The move to denormal position comes before rounding, so the value is rounded only once,
        // at its final precision. The extra 1 is there because biased exponent 0 has the same
        // scale as 1.
        if (biased <= 0) {
            m = ShiftRightSticky(m, 1 - biased);
            biased = 0;
        }
        auto high = static_cast<std::uint64_t>(m >> 64);
        const auto low = static_cast<std::uint64_t>(m);
        // The low half is what gets rounded off, and 2^63 is exactly half a unit. For 1 + 2^-64
        // the low half is exactly that and the high half is even, so the result stays 1.
        if (low > kIntegerBit || (low == kIntegerBit && (high & 1) != 0)) {
            ++high;
            // An all-ones significand wrapped to 2^64, which is 2^63 with the exponent one higher.
            if (high == 0) {
                high = kIntegerBit;
                ++biased;
            } else if (biased == 0 && high == kIntegerBit) {
                biased = 1;  // a denormal rounded up to the smallest normal
            }
        }
        // Tested after rounding, so a carry out of the largest finite value also becomes infinity.
        if (biased >= kMaxBiased) {
            return Infinity(negative);
        }
        // An underflow that rounds down to nothing leaves a zero that keeps its sign.
        return FromParts(negative, static_cast<std::uint16_t>(high == 0 ? 0 : biased), high);
    }

    static constexpr SoftExtended FromInteger(bool negative, std::uint64_t magnitude) {
        if (magnitude == 0) {
            return {};
        }
        // The top bit has index 63 - shift, which is the exponent. For 10 the shift is 60, giving
        // exponent 3 and significand 0xA000000000000000. 64 bits hold any magnitude, so no
        // rounding is needed.
        const int shift = __builtin_clzll(magnitude);
        return FromParts(negative, static_cast<std::uint16_t>(kBias + 63 - shift), magnitude << shift);
    }

    // An IEEE single or double, exactly; a signalling NaN comes back quiet.
    static constexpr SoftExtended FromIeee(std::uint64_t bits, int fractionBits, int exponentBits) {
        const bool negative = ((bits >> (fractionBits + exponentBits)) & 1) != 0;
        const int maxBiased = (1 << exponentBits) - 1;
        const int bias = maxBiased >> 1;
        const auto biased = static_cast<int>((bits >> fractionBits) & static_cast<std::uint64_t>(maxBiased));
        const std::uint64_t fraction = bits & ((std::uint64_t{1} << fractionBits) - 1);
        if (biased == maxBiased) {
            if (fraction == 0) {
                return Infinity(negative);
            }
            // The shift aligns the top fraction bit with bit 62, so the payload keeps its place
            // below the integer bit.
            return FromParts(negative, kMaxBiased, kIntegerBit | kQuietBit | (fraction << (63 - fractionBits)));
        }
        if (biased == 0) {
            if (fraction == 0) {
                return FromParts(negative, 0, 0);
            }
            // A denormal is its fraction times a fixed power of two, 2^-1074 for a double. That
            // lies well inside the extended normal range, so FromScaled loses nothing.
            return FromScaled(negative, fraction, 1 - bias - fractionBits);
        }
        // The exponent changes bias and the hidden bit becomes explicit. A double 1.5 has biased
        // exponent 1023, which turns into 16383, with significand 0xC000000000000000.
        return FromParts(negative, static_cast<std::uint16_t>(biased - bias + kBias),
                         kIntegerBit | (fraction << (63 - fractionBits)));
    }

    // Rounded into an IEEE format of the given widths, nearest, ties to even.
    constexpr std::uint64_t ToIeee(int fractionBits, int exponentBits) const {
        const std::uint64_t sign = static_cast<std::uint64_t>(Negative() ? 1 : 0) << (fractionBits + exponentBits);
        const int maxBiased = (1 << exponentBits) - 1;
        const int bias = maxBiased >> 1;
        const std::uint64_t infinity = static_cast<std::uint64_t>(maxBiased) << fractionBits;
        if (IsNan()) {
            // Drops the integer bit and keeps the top fractionBits of the payload. Setting the
            // quiet bit keeps the result a NaN even when the kept payload is zero.
            const std::uint64_t payload = (significand_ << 1) >> (64 - fractionBits);
            return sign | infinity | payload | (std::uint64_t{1} << (fractionBits - 1));
        }
        if (IsInf()) {
            return sign | infinity;
        }
        if (IsZero()) {
            return sign;
        }
        const Unpacked u = Unpack(*this);
        const int minExponent = 1 - bias;
        const int precision = fractionBits + 1;
        // Leaves precision bits in the upper half of m and the bits to round off in the lower
        // half; for a double the shift is 11.
        int shift = 64 - precision;
        // Below the normal range each further step costs one bit of precision. For 2^-1074 as a
        // double the shift is 11 + 52 = 63, which leaves kept at 1, the smallest denormal.
        if (u.exponent < minExponent) {
            shift += minExponent - u.exponent;
        }
        const unsigned __int128 m = ShiftRightSticky(static_cast<unsigned __int128>(u.significand) << 64, shift);
        auto kept = static_cast<std::uint64_t>(m >> 64);
        const auto rest = static_cast<std::uint64_t>(m);
        if (rest > kIntegerBit || (rest == kIntegerBit && (kept & 1) != 0)) {
            ++kept;
        }
        if (u.exponent < minExponent) {
            return sign | kept;  // a denormal; a carry makes it the smallest normal
        }
        int exponent = u.exponent;
        // Rounding up an all-ones significand gives one bit too many. The bit dropped here is
        // zero, so nothing is rounded again.
        if (kept >> precision != 0) {
            kept >>= 1;
            ++exponent;
        }
        // Checked after the carry, so a value that rounds up to 2^(bias + 1) becomes infinity too.
        if (exponent > bias) {
            return sign | infinity;
        }
        const auto biased = static_cast<std::uint64_t>(exponent + bias);
        // The mask removes the top bit of kept, which the IEEE formats imply rather than store.
        return sign | (biased << fractionBits) | (kept & ((std::uint64_t{1} << fractionBits) - 1));
    }

    constexpr std::int64_t TruncatedInt64() const {
        constexpr std::int64_t indefinite = std::numeric_limits<std::int64_t>::min();
        if (IsNan() || IsInf()) {
            return indefinite;
        }
        if (IsZero()) {
            return 0;
        }
        const Unpacked u = Unpack(*this);
        if (u.exponent < 0) {
            return 0;
        }
        if (u.exponent >= 63) {
            return indefinite;  // also -2^63 itself, which is the same bits
        }
        // The shift is between 1 and 63, so the magnitude stays below 2^63 and its negation fits.
        // For 2.5 the exponent is 1, and 0xA000000000000000 shifted by 62 gives 2.
        const std::uint64_t magnitude = u.significand >> (63 - u.exponent);
        return u.negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    }

    constexpr SoftExtended Integral(bool towardMinusInfinity) const {
        if (IsNan()) {
            return Quiet(*this);
        }
        if (IsInf() || IsZero()) {
            return *this;
        }
        const Unpacked u = Unpack(*this);
        // From exponent 63 up the lowest significand bit is worth at least 1, so there is no
        // fraction to remove.
        if (u.exponent >= 63) {
            return *this;
        }
        // The magnitude is below 1. Floor asks for the downward direction only on negatives, so
        // -0.25 becomes -1, while Trunc gives -0.
        if (u.exponent < 0) {
            return towardMinusInfinity ? SoftExtended(-1) : FromParts(u.negative, 0, 0);
        }
        const std::uint64_t fractionMask = (std::uint64_t{1} << (63 - u.exponent)) - 1;
        std::uint64_t whole = u.significand & ~fractionMask;
        const bool hadFraction = (u.significand & fractionMask) != 0;
        int exponent = u.exponent;
        // Adding one unit to the magnitude moves a negative value down. For -2.5 the whole part
        // 0x8000000000000000 plus 2^62 is 0xC000000000000000, that is -3. For -3.5 the addition
        // wraps to 0, which is restored as the integer bit with a higher exponent, giving -4.
        if (towardMinusInfinity && hadFraction) {
            whole += fractionMask + 1;
            if (whole == 0) {
                whole = kIntegerBit;
                ++exponent;
            }
        }
        return FromParts(u.negative, static_cast<std::uint16_t>(exponent + kBias), whole);
    }

    static constexpr SoftExtended Quiet(SoftExtended x) {
        return FromParts(x.Negative(), kMaxBiased, x.significand_ | kQuietBit);
    }

    // The x87's choice between NaN operands: a quiet one over a signalling one,
    // else the larger significand; the result is quiet.
    static constexpr SoftExtended PropagateNan(SoftExtended a, SoftExtended b) {
        // At least one operand must be a NaN: when a is not, b is returned without a test.
        if (!a.IsNan()) {
            return Quiet(b);
        }
        if (!b.IsNan()) {
            return Quiet(a);
        }
        const bool quietA = (a.significand_ & kQuietBit) != 0;
        const bool quietB = (b.significand_ & kQuietBit) != 0;
        if (quietA != quietB) {
            return Quiet(quietA ? a : b);
        }
        if (a.significand_ != b.significand_) {
            return Quiet(a.significand_ > b.significand_ ? a : b);
        }
        // With equal significands the operand whose sign bit is clear wins.
        return Quiet(a.Negative() ? b : a);
    }

    static constexpr SoftExtended AddSigned(SoftExtended a, SoftExtended b, bool subtract) {
        if (a.IsNan() || b.IsNan()) {
            return PropagateNan(a, b);
        }
        // The sign b has once the subtraction is taken in; from here on both operations are one
        // addition.
        const bool negativeB = b.Negative() != subtract;
        if (a.IsInf() || b.IsInf()) {
            if (a.IsInf() && b.IsInf() && a.Negative() != negativeB) {
                return DefaultNan();
            }
            return a.IsInf() ? a : Infinity(negativeB);
        }
        if (b.IsZero()) {
            // Two zeros sum to -0 only when both count as negative.
            if (a.IsZero()) {
                return FromParts(a.Negative() && negativeB, 0, 0);
            }
            return a;
        }
        if (a.IsZero()) {
            // b is rebuilt rather than returned because subtraction flips its sign: 0 - 3 gives
            // -3.
            return FromParts(negativeB, b.BiasedExponent(), b.significand_);
        }
        Unpacked x = Unpack(a);
        Unpacked y = Unpack(b);
        y.negative = negativeB;
        // The larger magnitude goes first, so the alignment shift is not negative, the difference
        // cannot wrap, and the result takes the sign of x.
        if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand)) {
            const Unpacked t = x;
            x = y;
            y = t;
        }
        const unsigned __int128 mx = static_cast<unsigned __int128>(x.significand) << 64;
        // Bits are lost only when the exponents differ by more than 64. A subtraction then cancels
        // at most one leading bit, so the sticky bit stays well below the rounding position.
        const unsigned __int128 my = ShiftRightSticky(static_cast<unsigned __int128>(y.significand) << 64,
                                                      x.exponent - y.exponent);
        if (x.negative == y.negative) {
            unsigned __int128 sum = mx + my;
            int exponent = x.exponent;
            // An unsigned sum smaller than one of its terms has carried out of bit 127.
            if (sum < mx) {
                // The carry: halve, keeping the bit shifted out as sticky.
                sum = (sum >> 1) | (static_cast<unsigned __int128>(1) << 127) | (sum & 1);
                ++exponent;
            }
            return RoundPack(x.negative, exponent, sum);
        }
        unsigned __int128 difference = mx - my;
        // Exact cancellation gives +0 whatever the operand signs, as round to nearest requires.
        if (difference == 0) {
            return {};
        }
        int exponent = x.exponent;
        const auto high = static_cast<std::uint64_t>(difference >> 64);
        // Cancellation can clear any number of leading bits, and RoundPack needs the top bit set
        // again.
        const int shift = high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<std::uint64_t>(difference));
        difference <<= shift;
        exponent -= shift;
        return RoundPack(x.negative, exponent, difference);
    }

    static constexpr SoftExtended Multiply(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan()) {
            return PropagateNan(a, b);
        }
        const bool negative = a.Negative() != b.Negative();
        if (a.IsInf() || b.IsInf()) {
            // Infinity times zero has no defined value, so this is tested before the general
            // infinity result.
            if (a.IsZero() || b.IsZero()) {
                return DefaultNan();
            }
            return Infinity(negative);
        }
        if (a.IsZero() || b.IsZero()) {
            return FromParts(negative, 0, 0);
        }
        const Unpacked x = Unpack(a);
        const Unpacked y = Unpack(b);
        // The exact product lies in [2^126, 2^128), so at most one shift normalises it. 3 x 3
        // already has bit 127 set and keeps exponent 1 + 1 + 1 = 3; 2 x 2 gives 2^126, is doubled,
        // and drops to exponent 2.
        unsigned __int128 product = static_cast<unsigned __int128>(x.significand) * y.significand;
        int exponent = x.exponent + y.exponent + 1;
        if ((product >> 127) == 0) {
            product <<= 1;
            --exponent;
        }
        return RoundPack(negative, exponent, product);
    }

    static constexpr SoftExtended Divide(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan()) {
            return PropagateNan(a, b);
        }
        const bool negative = a.Negative() != b.Negative();
        if (a.IsInf()) {
            return b.IsInf() ? DefaultNan() : Infinity(negative);
        }
        if (b.IsInf()) {
            return FromParts(negative, 0, 0);
        }
        if (b.IsZero()) {
            // With exceptions masked, a finite non-zero value over zero gives a signed infinity.
            return a.IsZero() ? DefaultNan() : Infinity(negative);
        }
        if (a.IsZero()) {
            return FromParts(negative, 0, 0);
        }
        const Unpacked x = Unpack(a);
        const Unpacked y = Unpack(b);
        // A quotient in [2^63, 2^64), then 64 more bits from the remainder and a
        // sticky bit for whatever remains.
        int exponent = x.exponent - y.exponent;
        // Doubling the numerator when x has the smaller significand keeps the quotient at 2^63 or
        // more, so its top bit is set. For 1/3 this makes the exponent 0 - 1 - 1 = -2 and the
        // quotient 0xAAAAAAAAAAAAAAAA.
        unsigned __int128 numerator = static_cast<unsigned __int128>(x.significand) << 63;
        if (x.significand < y.significand) {
            numerator <<= 1;
            --exponent;
        }
        const auto quotient = static_cast<std::uint64_t>(numerator / y.significand);
        const auto remainder = static_cast<std::uint64_t>(numerator % y.significand);
        // The remainder is below the divisor, so the second quotient fits in 64 bits. For 1/3 it
        // is again 0xAAAAAAAAAAAAAAAA, more than half a unit, and the result rounds up to end in
        // AB.
        const unsigned __int128 next = static_cast<unsigned __int128>(remainder) << 64;
        const auto quotient2 = static_cast<std::uint64_t>(next / y.significand);
        const bool sticky = next % y.significand != 0;
        const unsigned __int128 m =
            (static_cast<unsigned __int128>(quotient) << 64) | quotient2 | (sticky ? 1 : 0);
        return RoundPack(negative, exponent, m);
    }

    // -1, 0, 1, or 2 when unordered.
    static constexpr int Order(SoftExtended a, SoftExtended b) {
        if (a.IsNan() || b.IsNan()) {
            return 2;
        }
        if (a.IsZero() && b.IsZero()) {
            return 0;
        }
        // Biased exponent over significand orders denormals, normals and infinity.
        const auto key = [](SoftExtended x) {
            // A zero may carry a non-zero exponent field, so its key is forced to 0.
            return x.IsZero() ? static_cast<unsigned __int128>(0)
                              : (static_cast<unsigned __int128>(x.BiasedExponent()) << 64) | x.significand_;
        };
        const unsigned __int128 ka = key(a);
        const unsigned __int128 kb = key(b);
        // The sign of a zero is ignored, so -0 ranks with +0 above the negative values.
        const bool na = a.Negative() && !a.IsZero();
        const bool nb = b.Negative() && !b.IsZero();
        if (na != nb) {
            return na ? -1 : 1;
        }
        if (ka == kb) {
            return 0;
        }
        const bool less = ka < kb;
        // For two negatives the larger magnitude is the smaller value. Comparing -3 with -2, less
        // is false and na is true, so the answer is -1.
        return (less != na) ? -1 : 1;
    }

    // The defaults make a default-constructed value +0.
    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

constexpr SoftExtended Trunc(SoftExtended x) { return x.Trunc(); }
constexpr SoftExtended Floor(SoftExtended x) { return x.Floor(); }
// Tests the sign bit rather than comparing with zero, so -0 and a negative NaN lose their sign as
// well.
constexpr SoftExtended Abs(SoftExtended x) { return x.Negative() ? -x : x; }
constexpr SoftExtended Ldexp(SoftExtended x, int n) { return x.Ldexp(n); }
constexpr SoftExtended Frexp(SoftExtended x, int* exponent) { return x.Frexp(exponent); }
constexpr bool IsNan(SoftExtended x) { return x.IsNan(); }
constexpr bool IsInf(SoftExtended x) { return x.IsInf(); }
constexpr bool IsFinite(SoftExtended x) { return x.BiasedExponent() != SoftExtended::kMaxBiased; }
constexpr bool SignBit(SoftExtended x) { return x.Negative(); }

}  // namespace calc

template <>
class std::numeric_limits<calc::SoftExtended> {
public:
    using T = calc::SoftExtended;
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_integer = false;
    static constexpr bool is_exact = false;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    // Counts the explicit integer bit, so all 64 stored bits are precision.
    static constexpr int digits = 64;
    static constexpr int radix = 2;
    // The standard counts these exponents one higher than the value's own: min() is 2^-16382, and
    // max() lies just below 2^16384.
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr T infinity() { return T::Infinity(false); }
    // Positive, unlike DefaultNan, which has the sign bit set.
    static constexpr T quiet_NaN() { return T::FromParts(false, T::kMaxBiased, T::kIntegerBit | T::kQuietBit); }
    static constexpr T max() { return T::FromParts(false, T::kMaxBiased - 1, ~std::uint64_t{0}); }
    static constexpr T lowest() { return -max(); }
    // The smallest positive normal, which is why lowest() is taken from max() instead.
    static constexpr T min() { return T::FromParts(false, 1, T::kIntegerBit); }
    static constexpr T denorm_min() { return T::FromParts(false, 0, 1); }
    // The gap between 1 and the next value, 2^-63, since the lowest of 64 significand bits sits 63
    // places below the top one.
    static constexpr T epsilon() { return T::FromParts(false, T::kBias - 63, T::kIntegerBit); }
};
