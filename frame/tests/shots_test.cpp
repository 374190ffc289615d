// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "frame/tests/fault_of.h"
#include "frame/numbers/numbers.h"
#include "frame/numbers/shots.h"

namespace calc {
namespace {

using testkit::FaultOf;
using testkit::kInvalidOp;
using testkit::kOverflow;

// Arguments arrive as a handler holds them: the typed text read in extended and
// rounded to the function's precision.
float Single(const std::string& text) { return ToSingle(ParseNumber(text, ".").value); }
double Double(const std::string& text) { return ToDouble(ParseNumber(text, ".").value); }
std::string Text(double value) { return FormatNumber(value, "."); }

struct CountCase {
    std::string reloadRate;
    std::string time;
    std::int64_t single;
    std::int64_t dbl;
};

void PrintTo(const CountCase& c, std::ostream* os) { *os << c.reloadRate << " s, " << c.time << " s"; }

class ShotCountTable : public testing::TestWithParam<CountCase> {};

TEST_P(ShotCountTable, Single) {
    EXPECT_EQ(ShotCount(Single(GetParam().reloadRate), Single(GetParam().time)), GetParam().single);
}

TEST_P(ShotCountTable, Double) {
    EXPECT_EQ(ShotCount(Double(GetParam().reloadRate), Double(GetParam().time)), GetParam().dbl);
}

// 0.1 is held slightly above a tenth in both precisions; 0.3 above in single
// and below in double. A double quotient rounded before truncation would give
// 100 shots for 0.1 and 10.
INSTANTIATE_TEST_SUITE_P(Rows, ShotCountTable,
                         testing::Values(CountCase{"0.1", "1", 9, 9}, CountCase{"0.1", "10", 99, 99},
                                         CountCase{"0.1", "30", 299, 299}, CountCase{"0.3", "10", 33, 33},
                                         CountCase{"0.3", "30", 99, 100}, CountCase{"0.5", "10", 20, 20},
                                         CountCase{"3", "10", 3, 3}, CountCase{"20", "10", 1, 1},
                                         CountCase{"2", "0", 1, 1}, CountCase{"2", "-5", 1, 1},
                                         CountCase{"0", "10", 0, 0}, CountCase{"-1", "10", 0, 0},
                                         CountCase{"-0", "10", 0, 0}, CountCase{"1e-40", "0", 1, 1}));

TEST(ShotCount, CountsBeyond32BitsAreKept) {
    // A 32-bit count would wrap to 705032704 here.
    EXPECT_EQ(ShotCount(1.0f, 5e9f), 5000000000);
    EXPECT_EQ(ShotCount(1.0, 5e9), 5000000000);
    EXPECT_EQ(ShotCount(0.5, 4e18), 8000000000000000000);
    EXPECT_EQ(WeaponMaxDamageInTime(1, 1, 5e9f), 5e9f);
}

TEST(ShotCount, QuotientBeyondInt64IsInvalid) {
    EXPECT_EQ(FaultOf([] { ShotCount(Single("1e-30"), Single("1e10")); }), kInvalidOp);
    EXPECT_EQ(FaultOf([] { ShotCount(1.0, 1e19); }), kInvalidOp);
    EXPECT_EQ(FaultOf([] { ShotCount(1.0, -1e19); }), kInvalidOp);  // not one shot: the truncation faults first
}

struct DamageCase {
    const char* function;
    std::string damage, reloadRate, hitChance, time;
    std::string result;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.function << '(' << c.damage << ", " << c.reloadRate << ", " << c.hitChance << ", " << c.time << ')';
}

double Evaluate(const DamageCase& c) {
    const std::string f = c.function;
    if (f == "single") {
        return WeaponDamageInTime(Single(c.damage), Single(c.reloadRate), Single(c.hitChance), Single(c.time));
    }
    if (f == "double") {
        return WeaponDamageInTime(Double(c.damage), Double(c.reloadRate), Double(c.hitChance), Double(c.time));
    }
    return WeaponMaxDamageInTime(Single(c.damage), Single(c.reloadRate), Single(c.time));
}

class DamageTable : public testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, ShowsAs) { EXPECT_EQ(Text(Evaluate(GetParam())), GetParam().result); }

INSTANTIATE_TEST_SUITE_P(
    Rows, DamageTable,
    testing::Values(DamageCase{"single", "7", "1.5", "0.7", "10", "29.4000015258789"},
                    DamageCase{"double", "7", "1.5", "0.7", "10", "29.4"},
                    DamageCase{"single", "3", "0.3", "1", "30", "297"},
                    DamageCase{"double", "3", "0.3", "1", "30", "300"},
                    DamageCase{"single", "100", "45", "0.5", "30", "50"},
                    DamageCase{"double", "100", "45", "0.5", "30", "50"},
                    DamageCase{"single", "5", "0", "1", "10", "0"},
                    DamageCase{"double", "5", "0", "1", "10", "0"},
                    DamageCase{"max", "7", "1.5", "", "10", "42"},
                    // Any hit chance is taken as it is.
                    DamageCase{"single", "10", "1", "0", "3", "0"},
                    DamageCase{"single", "10", "1", "2", "3", "60"},
                    DamageCase{"double", "10", "1", "-0.5", "3", "-15"},
                    // No fire whatever the rest is, and at least one shot when it fires.
                    DamageCase{"double", "1e300", "-1", "1", "1e300", "0"},
                    DamageCase{"single", "4", "20", "1", "-5", "4"}));

TEST(WeaponDamage, SinglePerShotDamageIsRoundedBeforeCounting) {
    // 0.7 is held as 0.699999988079071 and 7 x that as 4.90000009536743.
    EXPECT_EQ(Text(Single("0.7")), "0.699999988079071");
    EXPECT_EQ(Text(WeaponDamageInTime(Single("7"), 1.0f, Single("0.7"), 1.0f)), "4.90000009536743");
}

TEST(WeaponDamage, LargeCountProductIsRoundedOnceToSingle) {
    // 8531619134090667622 shots of 2267195: the exact product lies just below a
    // single tie. Rounded to extended first it would land on the tie and go to
    // the even neighbour 8388622 x 2^61.
    const float time = std::ldexp(37.0f, 60);
    EXPECT_EQ(ShotCount(5.0f, time), 8531619134090667622);
    const float expected = std::ldexp(8388621.0f, 61);
    EXPECT_EQ(WeaponMaxDamageInTime(2267195.0f, 5.0f, time), expected);
    EXPECT_EQ(WeaponDamageInTime(2267195.0f, 5.0f, 1.0f, time), expected);
}

struct FaultCase {
    const char* name;
    std::function<void()> call;
    std::string fault;
};

void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DamageFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(DamageFaults, EndWith) { EXPECT_EQ(FaultOf(GetParam().call), GetParam().fault); }

INSTANTIATE_TEST_SUITE_P(
    Rows, DamageFaults,
    testing::Values(
        FaultCase{"single damage x hitChance", [] { WeaponDamageInTime(1e30f, 1.0f, 1e10f, 10.0f); }, kOverflow},
        // The per-shot damage is formed first, also for a weapon that never fires.
        FaultCase{"single, no fire", [] { WeaponDamageInTime(1e30f, 0.0f, 1e10f, 10.0f); }, kOverflow},
        FaultCase{"double damage x hitChance", [] { WeaponDamageInTime(1e200, 1.0, 1e200, 10.0); }, kOverflow},
        FaultCase{"double, no fire", [] { WeaponDamageInTime(1e200, -1.0, 1e200, 10.0); }, kOverflow},
        FaultCase{"single count x damage", [] { WeaponDamageInTime(FLT_MAX, 0.1f, 1.0f, 10.0f); }, kOverflow},
        FaultCase{"double count x damage", [] { WeaponDamageInTime(DBL_MAX, 0.5, 1.0, 10.0); }, kOverflow},
        FaultCase{"max count x damage", [] { WeaponMaxDamageInTime(FLT_MAX, 1.0f, 2.0f); }, kOverflow},
        FaultCase{"single quotient", [] { WeaponDamageInTime(1.0f, Single("1e-30"), 1.0f, Single("1e10")); },
                  kInvalidOp},
        FaultCase{"max quotient", [] { WeaponMaxDamageInTime(1.0f, Single("1e-30"), Single("1e10")); },
                  kInvalidOp},
        FaultCase{"double quotient", [] { WeaponDamageInTime(1.0, 1e-300, 1.0, 1e10); }, kInvalidOp},
        // The overflow of the per-shot damage comes before the invalid count.
        FaultCase{"both", [] { WeaponDamageInTime(1e30f, Single("1e-30"), 1e10f, Single("1e10")); }, kOverflow},
        FaultCase{"zero reload divides nothing", [] { WeaponDamageInTime(1.0, 0.0, 1.0, 10.0); }, ""}));

}  // namespace
}  // namespace calc
