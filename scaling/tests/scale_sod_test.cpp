// SPDX-License-Identifier: GPL-3.0-or-later
#include "scaling/scale_sod.h"

#include <gtest/gtest.h>

#include "frame/numbers/exceptions.h"

namespace calc {
namespace {

struct ExactCase {
    double scale, size, newSize;
    double expected;  // bit for bit
    const char* why;
};

TEST(NewScaleSOD, RoundsTheQuotientToDoubleBeforeMultiplying) {
    const ExactCase cases[] = {
        {1, 100, 150, 1.5, "plain ratio"},
        {2.5, 120, 150, 3.125, "exact in binary"},
        {1, 3, 3, 1, "1/3 rounded, times 3, rounds back to 1"},
        // Multiplying first gives 0x1.13b13b13b13b1p-1, one unit lower.
        {1, 13, 7, 0x1.13b13b13b13b2p-1, "quotient first, not product first"},
        // Keeping 1/7 in extended gives 0x1.0924924924925p+3, one unit higher.
        {1, 7, 58, 0x1.0924924924924p+3, "quotient rounded to double, not kept extended"},
    };
    for (const ExactCase& c : cases) {
        EXPECT_EQ(NewScaleSOD(c.scale, c.size, c.newSize), c.expected) << c.why;
    }
}

TEST(NewScaleSOD, OverflowOfQuotientOrProductFaults) {
    EXPECT_THROW(NewScaleSOD(1e300, 1e-300, 1), EOverflow);  // quotient
    EXPECT_THROW(NewScaleSOD(1e300, 1, 1e300), EOverflow);   // product
    EXPECT_NO_THROW(NewScaleSOD(1e300, 1, 1e8));             // just inside
}

TEST(NewScaleSOD, UnderflowBecomesZeroSilently) {
    EXPECT_EQ(NewScaleSOD(1e-300, 1e300, 1), 0.0);    // quotient
    EXPECT_EQ(NewScaleSOD(1e-200, 1, 1e-200), 0.0);   // product
    EXPECT_EQ(NewScaleSOD(1e-300, 1, 1e-20), 1e-320);  // subnormal survives
}

}  // namespace
}  // namespace calc
