// SPDX-License-Identifier: GPL-3.0-or-later
// The software extended type against the x87 itself: the same bits and the same
// trapped faults (invalid, division by zero, overflow) for every operation, on
// operands aimed at the boundaries and on random ones. Ten million cases per
// operation (a million in a sanitizer build); CALC_SOFT_EXTENDED_CASES=N runs N.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfenv>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "frame/numbers/fpu.h"
#include "frame/numbers/soft_extended.h"

namespace calc {
namespace {

// Draws operands from seeded generators, performs each operation once on long double and once on
// SoftExtended, and compares the raw encodings and, for arithmetic, narrowing, widening and
// conversion to int64, the fault flags. The hardware flags are read around the operation itself,
// while the software's faults are inferred from its operands and result. Arithmetic runs as a
// parameterized test; the other operations pass a check to a shared loop that reports its returned
// text as a difference. Both routes select extended precision before computing, and stop after ten
// differences. The assertion stops the build where long double has another significand width.
static_assert(LDBL_MANT_DIG == 64, "the comparison needs the x87 long double");

using Hard = long double;
using Soft = SoftExtended;

// Underflow and inexact are left out, so a difference in those flags alone goes unnoticed.
constexpr int kTrappedFaults = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;

// The environment variable wins over the compiled-in default, and the ten million apply only when
// neither is given. A count of 0 runs no cases, so the loops then compare nothing.
std::uint64_t CasesPerOperation() {
    if (const char* cases = std::getenv("CALC_SOFT_EXTENDED_CASES")) {
        return std::strtoull(cases, nullptr, 10);
    }
#ifdef CALC_SOFT_EXTENDED_DEFAULT_CASES
    return CALC_SOFT_EXTENDED_DEFAULT_CASES;
#else
    return 10'000'000;
#endif
}

// The x87 format keeps its 64-bit significand, explicit integer bit included, in the low eight
// bytes. Copying the bytes reads a NaN's payload without any arithmetic that could alter it.
std::uint64_t SignificandOf(Hard x) {
    std::uint64_t s = 0;
    std::memcpy(&s, &x, sizeof s);
    return s;
}

// Bytes 8 and 9 hold the sign in bit 15 and the biased exponent below it: 1.0 gives 0x3FFF and
// -2.0 gives 0xC000. The bytes after them are padding with no defined content, so they must stay
// out of any comparison.
std::uint16_t SignExponentOf(Hard x) {
    std::uint16_t se = 0;
    std::memcpy(&se, reinterpret_cast<const char*>(&x) + 8, sizeof se);
    return se;
}

// Builds encodings that no literal can express, such as NaNs with a chosen payload. It relies on
// SoftExtended's own conversion to long double to carry the parts over.
Hard HardFromParts(bool negative, std::uint16_t biased, std::uint64_t significand) {
    return static_cast<Hard>(Soft::FromParts(negative, biased, significand));
}

bool IsSignalling(Hard x) { return std::isnan(x) && (SignificandOf(x) & Soft::kQuietBit) == 0; }

// Prints sign and exponent, a colon, then the significand, without leading zeros: 1.0 shows as
// 3fff:8000000000000000.
std::string Hex(Hard x) {
    std::ostringstream out;
    out << std::hex << SignExponentOf(x) << ':' << SignificandOf(x);
    return out.str();
}

std::string Hex(Soft x) { return Hex(static_cast<Hard>(x)); }

// The same bits, NaNs included.
bool Same(Hard hard, Soft soft) {
    // Comparing encodings rather than values tells +0 from -0 and lets a NaN match a NaN with the
    // same payload; == would do the opposite in both cases.
    return SignificandOf(hard) == soft.Significand() && SignExponentOf(hard) == soft.SignExponent();
}

// The flags the x87 raises while `operation` runs.
template <typename Operation>
int HardFaults(Operation operation) {
    // The flags are sticky, so they must be cleared first or an earlier operation's fault would be
    // counted here. Callers read and write volatile variables inside the operation, which keeps
    // the compiler from computing the result outside this window.
    std::feclearexcept(FE_ALL_EXCEPT);
    operation();
    return std::fetestexcept(kTrappedFaults);
}

// splitmix64: small, fast, and good enough to spread the operands.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    // The state only steps by a constant and the output is mixed from a copy, so a given seed
    // repeats the same sequence and a reported difference can be reproduced.
    std::uint64_t Next() {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EB;
        return z ^ (z >> 31);
    }
    // n must not be zero. The result lies in 0 to n - 1.
    std::uint64_t Below(std::uint64_t n) { return Next() % n; }
    // Both ends are included: Between(-3, 3) draws Below(7), 0 to 6, and shifts it to -3 to 3. low
    // must not exceed high.
    int Between(int low, int high) { return low + static_cast<int>(Below(static_cast<std::uint64_t>(high - low + 1))); }
    bool Coin() { return (Next() & 1) != 0; }

private:
    std::uint64_t state_;
};

// Values where the format, the rounding or a conversion changes its behaviour.
std::vector<Hard> Landmarks() {
    // Subtracting 1 from 2^64 is exact here because the significand has 64 bits. The last two
    // entries are NaNs with an unusual payload, the first quiet and the second signalling.
    std::vector<Hard> v = {
        0.0L, 1.0L, 2.0L, 3.0L, 0.5L, 10.0L, 0.1L, 1.0L / 3, 255.0L,
        LDBL_MAX, LDBL_MIN, LDBL_TRUE_MIN, LDBL_MIN - LDBL_TRUE_MIN, LDBL_EPSILON,
        DBL_MAX, DBL_MIN, DBL_TRUE_MIN, FLT_MAX, FLT_MIN, FLT_TRUE_MIN,
        std::ldexp(1.0L, 63), std::ldexp(1.0L, 64), std::ldexp(1.0L, 63) - 1, std::ldexp(1.0L, 64) - 1,
        std::ldexp(1.0L, 62), std::ldexp(1.0L, 53), std::ldexp(1.0L, 24),
        // Halfway between neighbouring doubles and floats, and their overflow edges.
        static_cast<Hard>(DBL_MAX) + std::ldexp(1.0L, 970), static_cast<Hard>(FLT_MAX) + std::ldexp(1.0L, 103),
        1.0L + std::ldexp(1.0L, -53), 1.0L + std::ldexp(1.0L, -24), 1.0L + 3 * std::ldexp(1.0L, -53),
        static_cast<Hard>(DBL_MIN) / 2, static_cast<Hard>(DBL_TRUE_MIN) / 2, static_cast<Hard>(FLT_TRUE_MIN) / 2,
        static_cast<Hard>(DBL_TRUE_MIN) * 1.5L, static_cast<Hard>(FLT_TRUE_MIN) * 1.5L,
        std::numeric_limits<Hard>::infinity(), std::numeric_limits<Hard>::quiet_NaN(),
        std::numeric_limits<Hard>::signaling_NaN(), HardFromParts(false, 0x7FFF, 0xC000000000000001),
        HardFromParts(false, 0x7FFF, 0x8000000000000001),
    };
    // The original size is fixed before the loop, since each pass appends to the same vector.
    // Negation also adds -0 and the NaNs with their sign set.
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) {
        v.push_back(-v[i]);
    }
    return v;
}

// One operand: a landmark, its neighbours, random values over the whole range
// or near 1, significands of few set or clear bits, integers near 2^63 and 2^64,
// floats and doubles.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed), landmarks_(Landmarks()) {}

    // Hands out the same generator that draws the operands, so a check that takes numbers from it
    // also changes the operands that follow.
    Random& Rng() { return random_; }

    // Picks one of ten sources with equal chance. Adding or reordering draws in any of them
    // changes the whole later sequence for a seed.
    Hard Next() {
        switch (random_.Below(10)) {
            case 0:
                return landmarks_[random_.Below(landmarks_.size())];
            case 1: {
                Hard x = landmarks_[random_.Below(landmarks_.size())];
                const Hard toward = random_.Coin() ? HUGE_VALL : -HUGE_VALL;
                // One to three steps are enough to cross a boundary: LDBL_MAX stepped upwards
                // becomes infinity, and the smallest denormal stepped downwards becomes zero.
                for (int k = random_.Between(1, 3); k > 0; --k) {
                    x = std::nextafter(x, toward);
                }
                return x;
            }
            case 2:
                // The exponent stops at 0x7FFE, so infinities and NaNs do not come from here. An
                // exponent of 0 makes Build produce a denormal.
                return Build(static_cast<std::uint16_t>(random_.Below(0x7FFF)), RandomSignificand());
            case 3:
                return Build(static_cast<std::uint16_t>(Soft::kBias + random_.Between(-70, 70)), RandomSignificand());
            case 4: {  // both ends of the exponent range
                const int biased = random_.Coin() ? random_.Between(0, 80) : random_.Between(0x7FFF - 80, 0x7FFE);
                return Build(static_cast<std::uint16_t>(biased), RandomSignificand());
            }
            case 5: {
                // Neighbours are 0.5 apart just below 2^63 and 1 apart from there on. So 2^63 -
                // 0.5 is held exactly, while 2^63 + 1.5 is a tie and rounds to the even 2^63 + 2.
                const int around = random_.Coin() ? 63 : 64;
                const Hard x = std::ldexp(1.0L, around) + static_cast<Hard>(random_.Between(-3, 3)) +
                               (random_.Coin() ? 0.5L : 0.0L);
                return random_.Coin() ? -x : x;
            }
            case 6: {
                // Any 64-bit pattern is a double, so this also yields infinities, NaNs and
                // denormals of that format.
                const std::uint64_t bits = random_.Next();
                double d = 0;
                std::memcpy(&d, &bits, sizeof d);
                return Nudge(d);
            }
            case 7: {
                const auto bits = static_cast<std::uint32_t>(random_.Next());
                float f = 0;
                std::memcpy(&f, &bits, sizeof f);
                return Nudge(f);
            }
            case 8: {  // halfway between two doubles or two floats, or next to it
                // Next() >> 11 leaves 53 bits, so the scaled value stays below 2^1023 and is
                // finite. The lower bound replaces a zero, for which ilogb below would have no
                // usable exponent.
                const double d = std::max(std::ldexp(static_cast<double>(random_.Next() >> 11), random_.Between(-1130, 970)),
                                          DBL_TRUE_MIN);
                // For d = 1 and the choice of 52, the unit is 2^-52 and half of it is added,
                // giving 1 + 2^-53, midway between 1 and the next double.
                const int ulpExponent = std::ilogb(d) - (random_.Coin() ? 52 : 23);
                return Nudge(static_cast<Hard>(d) + std::ldexp(1.0L, ulpExponent - 1));
            }
            default:
                // The random shift of 0 to 63 bits spreads the magnitudes from the full int64
                // range down to 0 or -1.
                return static_cast<Hard>(static_cast<std::int64_t>(random_.Next()) >> random_.Below(64));
        }
    }

    // A second operand related to the first: near it, at an exponent distance
    // around the significand's width, or making a product or sum a tie.
    Hard Partner(Hard a) {
        // Zero, infinities and NaNs have no exponent to relate a partner to, so they get an
        // independent operand.
        if (!std::isfinite(a) || a == 0) {
            return Next();
        }
        int exponent = 0;
        std::frexp(a, &exponent);
        switch (random_.Below(6)) {
            case 0: {
                // Starting from a or -a and moving up to three steps gives sums and differences
                // that cancel almost or entirely, and quotients close to 1 or -1.
                Hard b = random_.Coin() ? a : -a;
                const Hard toward = random_.Coin() ? HUGE_VALL : -HUGE_VALL;
                for (int k = static_cast<int>(random_.Below(4)); k > 0; --k) {
                    b = std::nextafter(b, toward);
                }
                return b;
            }
            case 1:  // exponent distance near 64: the sticky bits
                return std::ldexp(Build(Soft::kBias, RandomSignificand()), exponent - random_.Between(-70, 70));
            case 2:  // a multiple of half an ulp of a: sums land on ties
                // frexp puts the fraction in [0.5, 1), so the unit of a normal a is 2^(exponent -
                // 64). For a = 1 the exponent is 1, the unit 2^-63 and half of it 2^-64. The
                // further 0 to 2 gives quarters and eighths, which fall on either side of a tie.
                return std::ldexp(static_cast<Hard>(random_.Between(-7, 7)), exponent - 65 - random_.Between(0, 2));
            case 3: {  // odd 33-bit and 32-bit factors: 65-bit products, ties at times
                const Hard x = static_cast<Hard>((random_.Next() >> 31) | 1);
                return std::ldexp(x, random_.Between(-16400, 16400));
            }
            case 4:  // an exact multiple: quotients without remainder
                return a * static_cast<Hard>(random_.Between(1, 1000));
            default:
                return Next();
        }
    }

    // The result is finite and not zero. Two such exponents add up to as much as 16600 either way,
    // past both ends of the format, so products also overflow, turn denormal or vanish.
    Hard OddFactor() {
        const Hard x = static_cast<Hard>((random_.Next() >> 32) | 1);
        return std::ldexp(random_.Coin() ? x : -x, random_.Between(-8300, 8300));
    }

private:
    // The integer bit is set on every path, as a normal number needs: the patterns with clear bits
    // touch only bits 0 to 62. Long runs of ones make rounding carry into the exponent.
    std::uint64_t RandomSignificand() {
        switch (random_.Below(4)) {
            case 0:  // few bits set
                return Soft::kIntegerBit | (std::uint64_t{1} << random_.Below(63)) | (std::uint64_t{1} << random_.Below(63));
            case 1:  // few bits clear
                return ~((std::uint64_t{1} << random_.Below(63)) | (std::uint64_t{1} << random_.Below(63)));
            default:
                return random_.Next() | Soft::kIntegerBit;
        }
    }

    // With exponent 0 the integer bit has to be clear for a true denormal. The shift varies how
    // many leading zeros it has, and the mask is needed when the shift is 0. The sign is random.
    Hard Build(std::uint16_t biased, std::uint64_t significand) {
        if (biased == 0) {
            significand >>= random_.Below(64);  // a denormal
            significand &= ~Soft::kIntegerBit;
        }
        return HardFromParts(random_.Coin(), biased, significand);
    }

    // Half of the calls return x unchanged. The step is one extended unit, far finer than a
    // double's, so a value on a double or float tie lands just beside it.
    Hard Nudge(Hard x) {
        switch (random_.Below(4)) {
            case 0:
                return std::nextafter(x, HUGE_VALL);
            case 1:
                return std::nextafter(x, -HUGE_VALL);
            default:
                return x;
        }
    }

    Random random_;
    std::vector<Hard> landmarks_;
};

// Stops a comparison after a few reported differences.
class Mismatches {
public:
    explicit Mismatches(const char* operation) : operation_(operation) {}
    // Reports the total when the object leaves scope, after the loop. The name is kept as a
    // pointer and must outlive the object.
    ~Mismatches() { EXPECT_EQ(count_, 0u) << operation_ << ": differences from the x87"; }

    bool TooMany() const { return count_ >= 10; }
    void Report(const std::string& what) {
        ++count_;
        ADD_FAILURE() << operation_ << ": " << what;
    }

private:
    const char* operation_;
    unsigned count_ = 0;
};

// The faults the trapping x87 takes for an arithmetic operation, read from the
// software result the way fpu.h reads them: an invalid operation leaves a new
// NaN, an overflow an infinity from finite operands.
int SoftArithmeticFaults(Soft a, Soft b, Soft result, bool division) {
    const auto signalling = [](Soft x) { return x.IsNan() && (x.Significand() & Soft::kQuietBit) == 0; };
    int faults = 0;
    // A NaN from operands that are not NaNs is new, as in infinity - infinity or 0 / 0. A quiet
    // NaN operand just passes through without a fault, whereas a signalling one is invalid
    // whatever the other operand is.
    if ((result.IsNan() && !a.IsNan() && !b.IsNan()) || signalling(a) || signalling(b)) {
        faults |= FE_INVALID;
    }
    // 1 / 0 counts here, but 0 / 0 is already an invalid operation and infinity / 0 is an exact
    // infinity without a fault.
    if (division && b.IsZero() && !a.IsZero() && IsFinite(a) && !a.IsNan()) {
        faults |= FE_DIVBYZERO;
    }
    // Division by zero also makes an infinity from finite operands, so it must be ruled out before
    // calling the result an overflow.
    if (result.IsInf() && IsFinite(a) && IsFinite(b) && (faults & FE_DIVBYZERO) == 0) {
        faults |= FE_OVERFLOW;
    }
    return faults;
}

// The enumerator's value goes into the seed of its test, so reordering these changes the operands
// each operation sees.
enum class Arithmetic { kAdd, kSub, kMul, kDiv };

struct ArithmeticCase {
    const char* name;
    Arithmetic op;
};

// GoogleTest finds this overload through the type's namespace and shows the operation's name
// instead of the raw bytes of the case.
void PrintTo(const ArithmeticCase& c, std::ostream* os) { *os << c.name; }

class AgainstTheX87 : public testing::TestWithParam<ArithmeticCase> {
protected:
    // The x87 rounds arithmetic to the precision in its control word, so it has to be set to 64
    // bits before the first hardware result.
    void SetUp() override { UseExtendedPrecision(); }
};

// The operation on either type; T is the hardware's or the software's.
template <typename T>
T Apply(Arithmetic op, T a, T b) {
    // Both number types go through the same expressions, so a case cannot apply different
    // operations to the two sides. The return after the switch is not reached for the four
    // enumerators.
    switch (op) {
        case Arithmetic::kAdd:
            return a + b;
        case Arithmetic::kSub:
            return a - b;
        case Arithmetic::kMul:
            return a * b;
        case Arithmetic::kDiv:
            return a / b;
    }
    return T{};
}

TEST_P(AgainstTheX87, SameBitsAndFaults) {
    const ArithmeticCase& c = GetParam();
    Operands operands(0x5EED0000 + static_cast<std::uint64_t>(c.op));
    Mismatches mismatches(c.name);
    const std::uint64_t cases = CasesPerOperation();
    for (std::uint64_t i = 0; i < cases && !mismatches.TooMany(); ++i) {
        // Volatile operands force a real load and a run-time operation, so the flags come from the
        // hardware and not from a constant folded at compile time.
        volatile Hard a = operands.Next();
        volatile Hard b = 0;
        // Cases rotate evenly between independent operands, related ones and odd factors. The last
        // kind replaces a as well.
        switch (i % 3) {
            case 0:
                b = operands.Next();
                break;
            case 1:
                b = operands.Partner(a);
                break;
            default:  // tie-prone products of odd factors
                a = operands.OddFactor();
                b = operands.OddFactor();
        }
        volatile Hard hard = 0;
        const int hardFaults = HardFaults([&] { hard = Apply<Hard>(c.op, a, b); });
        // The software side runs only after the hardware flags have been read, so floating-point
        // work inside it cannot disturb them.
        const Soft sa = a;
        const Soft sb = b;
        const Soft soft = Apply<Soft>(c.op, sa, sb);
        const int softFaults = SoftArithmeticFaults(sa, sb, soft, c.op == Arithmetic::kDiv);
        if (!Same(hard, soft) || hardFaults != softFaults) {
            mismatches.Report(Hex(a) + " " + Hex(b) + ": x87 " + Hex(hard) + " faults " + std::to_string(hardFaults) +
                              ", soft " + Hex(soft) + " faults " + std::to_string(softFaults));
        }
    }
}

// The generator puts the operation's name into the test name, where only letters, digits and
// underscores are suitable and each must be unique.
INSTANTIATE_TEST_SUITE_P(Operations, AgainstTheX87,
                         testing::Values(ArithmeticCase{"add", Arithmetic::kAdd}, ArithmeticCase{"sub", Arithmetic::kSub},
                                         ArithmeticCase{"mul", Arithmetic::kMul}, ArithmeticCase{"div", Arithmetic::kDiv}),
                         [](const testing::TestParamInfo<ArithmeticCase>& param) { return param.param.name; });

// A loop over single operands (or pairs) that compares whatever `check` reports.
template <typename Check>
void ForOperands(const char* name, std::uint64_t seed, Check check) {
    // These tests have no fixture to set the precision, so the loop does it.
    UseExtendedPrecision();
    Operands operands(seed);
    Mismatches mismatches(name);
    const std::uint64_t cases = CasesPerOperation();
    for (std::uint64_t i = 0; i < cases && !mismatches.TooMany(); ++i) {
        const Hard a = operands.Next();
        // Even passes draw an independent second operand and odd ones a related one. Checks that
        // ignore it still depend on the draw, because it advances the generator.
        const Hard b = i % 2 == 0 ? operands.Next() : operands.Partner(a);
        // An empty string means the two sides agree; any other text is reported with both
        // operands.
        if (std::string difference = check(a, b, operands.Rng()); !difference.empty()) {
            mismatches.Report(Hex(a) + " " + Hex(b) + ": " + difference);
        }
    }
}

TEST(SoftExtendedAgainstTheX87, Comparisons) {
    ForOperands("compare", 11, [](Hard x, Hard y, Random&) -> std::string {
        volatile Hard a = x;
        volatile Hard b = y;
        const Soft sa = a;
        const Soft sb = b;
        // Both arrays list the relations in the same order, and the reported number is the index:
        // 0 is ==, 5 is >=. With a NaN on either side only != holds.
        const bool hard[] = {a == b, a != b, a < b, a <= b, a > b, a >= b};
        const bool soft[] = {sa == sb, sa != sb, sa < sb, sa <= sb, sa > sb, sa >= sb};
        for (int k = 0; k < 6; ++k) {
            if (hard[k] != soft[k]) {
                return "relation " + std::to_string(k) + " differs";
            }
        }
        return "";
    });
}

TEST(SoftExtendedAgainstTheX87, IntegralParts) {
    ForOperands("trunc and floor", 12, [](Hard x, Hard, Random&) -> std::string {
        volatile Hard a = x;
        const Hard t = std::trunc(a);
        const Hard f = std::floor(a);
        const Soft sa = a;
        // The sign of a zero counts: -0.5 truncates to -0, while its floor is -1.
        if (!Same(t, Trunc(sa))) {
            return "trunc: x87 " + Hex(t) + ", soft " + Hex(Trunc(sa));
        }
        if (!Same(f, Floor(sa))) {
            return "floor: x87 " + Hex(f) + ", soft " + Hex(Floor(sa));
        }
        return "";
    });
}

TEST(SoftExtendedAgainstTheX87, PowersOfTwo) {
    ForOperands("ldexp and frexp", 13, [](Hard x, Hard, Random& random) -> std::string {
        volatile Hard a = x;
        // The smallest denormal and the top of the range are about 32830 powers of two apart, so
        // the wide choice can push any finite nonzero value past either end. The narrow one gives
        // more ordinary results.
        const int n = random.Coin() ? random.Between(-33000, 33000) : random.Between(-80, 80);
#ifdef _WIN32
        // MinGW's ldexpl/frexpl hand a NaN back untouched instead of loading it
        // through the FPU, so there the library, not the x87, would be the reference.
        if (std::isnan(a)) {
            return "";
        }
#endif
        const Hard scaled = std::ldexp(a, n);
        const Soft sa = a;
        if (!Same(scaled, Ldexp(sa, n))) {
            return "ldexp " + std::to_string(n) + ": x87 " + Hex(scaled) + ", soft " + Hex(Ldexp(sa, n));
        }
        int hardExponent = 0;
        int softExponent = 0;
        const Hard fraction = std::frexp(a, &hardExponent);
        const Soft softFraction = Frexp(sa, &softExponent);
        // For an infinity or a NaN the C library leaves the exponent unspecified, so only the
        // fraction is compared.
        if (!Same(fraction, softFraction) || (std::isfinite(a) && hardExponent != softExponent)) {
            return "frexp: x87 " + Hex(fraction) + " " + std::to_string(hardExponent) + ", soft " + Hex(softFraction) +
                   " " + std::to_string(softExponent);
        }
        return "";
    });
}

TEST(SoftExtendedAgainstTheX87, NarrowingToDoubleAndSingle) {
    ForOperands("to double and single", 14, [](Hard x, Hard, Random&) -> std::string {
        volatile Hard a = x;
        volatile double d = 0;
        volatile float f = 0;
        // Each conversion gets its own window, since one value can overflow a float and still fit
        // a double.
        const int hardToDouble = HardFaults([&] { d = static_cast<double>(a); });
        const int hardToSingle = HardFaults([&] { f = static_cast<float>(a); });
        const Soft sa = a;
        const auto softD = static_cast<double>(sa);
        const auto softF = static_cast<float>(sa);
        const bool signalling = IsSignalling(a);
        // The software's faults are worked out from its result: an infinity from a finite value is
        // an overflow, and a signalling NaN is invalid in either width.
        const int softToDouble = (signalling ? FE_INVALID : 0) | (std::isinf(softD) && IsFinite(sa) ? FE_OVERFLOW : 0);
        const int softToSingle = (signalling ? FE_INVALID : 0) | (std::isinf(softF) && IsFinite(sa) ? FE_OVERFLOW : 0);
        const double hd = d;
        const float hf = f;
        // Comparing bytes catches a wrong zero sign or NaN payload, which == cannot.
        const bool sameDouble = std::memcmp(&hd, &softD, sizeof hd) == 0;
        const bool sameSingle = std::memcmp(&hf, &softF, sizeof hf) == 0;
        if (!sameDouble || hardToDouble != softToDouble) {
            return "to double: x87 " + std::to_string(hd) + ", soft " + std::to_string(softD);
        }
        if (!sameSingle || hardToSingle != softToSingle) {
            return "to single: x87 " + std::to_string(hf) + ", soft " + std::to_string(softF);
        }
        return "";
    });
}

TEST(SoftExtendedAgainstTheX87, WideningFromDoubleAndSingle) {
    ForOperands("from double and single", 15, [](Hard a, Hard, Random& random) -> std::string {
        std::uint64_t bits = random.Next();
        // Half of the passes narrow the drawn operand, which keeps its special values; the others
        // use raw bits, reaching NaN patterns and denormals.
        if (random.Coin()) {
            const auto narrowed = static_cast<double>(a);  // limits, halfways, denormals
            std::memcpy(&bits, &narrowed, sizeof bits);
        }
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        float f = 0;
        // The float takes bits 7 to 38 of the same word, so one draw feeds both widths.
        const auto bits32 = static_cast<std::uint32_t>(bits >> 7);
        std::memcpy(&f, &bits32, sizeof f);
        volatile double vd = d;
        volatile float vf = f;
        volatile Hard hd = 0;
        volatile Hard hf = 0;
        const int hardD = HardFaults([&] { hd = vd; });
        const int hardF = HardFaults([&] { hf = vf; });
        const Soft sd = d;
        const Soft sf = f;
        // Loading a signalling NaN is the one invalid operation here.
        const int softD = std::isnan(d) && (bits & (std::uint64_t{1} << 51)) == 0 ? FE_INVALID : 0;
        // The quiet bit is the top fraction bit: 22 in a float, 51 in a double. A NaN with it
        // clear is signalling.
        const int softF = std::isnan(f) && (bits32 & (std::uint32_t{1} << 22)) == 0 ? FE_INVALID : 0;
        if (!Same(hd, sd) || hardD != softD) {
            return "from double " + std::to_string(d) + ": x87 " + Hex(hd) + ", soft " + Hex(sd);
        }
        if (!Same(hf, sf) || hardF != softF) {
            return "from single " + std::to_string(f) + ": x87 " + Hex(hf) + ", soft " + Hex(sf);
        }
        return "";
    });
}

TEST(SoftExtendedAgainstTheX87, Integers) {
    ForOperands("int64 both ways", 16, [](Hard x, Hard, Random& random) -> std::string {
        volatile Hard a = x;
        // From int64 and uint64: always exact.
        const std::uint64_t bits = random.Next() >> random.Below(64);
        // The shift gives integers of every size, and the complement supplies small negative ones:
        // 5 becomes -6.
        const auto n = static_cast<std::int64_t>(random.Coin() ? bits : ~bits);
        volatile std::int64_t vn = n;
        volatile std::uint64_t vu = bits;
        const Hard hn = vn;
        const Hard hu = vu;
        if (!Same(hn, Soft(n)) || !Same(hu, Soft(bits))) {
            return "from integer " + std::to_string(n) + " / " + std::to_string(bits);
        }
        // To int64, toward zero; a NaN or a value out of range is the x87's integer
        // indefinite and an invalid operation.
        volatile std::int64_t truncated = 0;
        const int hardFaults = HardFaults([&] { truncated = static_cast<std::int64_t>(a); });
        const Soft sa = a;
        const auto softTruncated = static_cast<std::int64_t>(sa);
        // The range test looks at the truncated value, because the fraction does not matter: 2^63
        // - 0.5 truncates to 2^63 - 1 and fits.
        const Soft whole = Trunc(sa);
        constexpr Soft kTwoTo63 = Soft::FromScaled(false, 1, 63);
        // The limits are uneven: -2^63 is a valid int64 and 2^63 is not. NaN needs its own test
        // because its ordered comparisons are false.
        const bool outOfRange = sa.IsNan() || whole >= kTwoTo63 || whole < -kTwoTo63;
        const int softFaults = outOfRange ? FE_INVALID : 0;
        if (truncated != softTruncated || hardFaults != softFaults) {
            return "to int64: x87 " + std::to_string(truncated) + " faults " + std::to_string(hardFaults) + ", soft " +
                   std::to_string(softTruncated) + " faults " + std::to_string(softFaults);
        }
        return "";
    });
}

}  // namespace
}  // namespace calc
