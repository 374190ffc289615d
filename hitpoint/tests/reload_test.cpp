// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/reload.h"

#include <gtest/gtest.h>

#include "frame/numbers/exceptions.h"

namespace calc {
namespace {

// Checks ReloadQuotient directly, without a form: plain quotients, the single rounding, zero
// divisors and the ends of the double range. EXPECT_EQ compares doubles exactly, so a result one
// unit off in the last place fails.
TEST(ReloadQuotient, DividesMaximumByDivisor) {
    EXPECT_EQ(ReloadQuotient(100, 8), 12.5);
    EXPECT_EQ(ReloadQuotient(100, 12.5), 8.0);
    EXPECT_EQ(ReloadQuotient(100, -4), -25.0);  // only zero is special
    EXPECT_EQ(ReloadQuotient(0, 5), 0.0);
}

TEST(ReloadQuotient, RoundsExtendedQuotientOnce) {
    // A division done directly in double ends one unit lower: 0x1.dc66454258ad7p-6.
    EXPECT_EQ(ReloadQuotient(2.3, 79.1), 0x1.dc66454258ad8p-6);
}

TEST(ReloadQuotient, ZeroDivisorGivesZeroWithoutDividing) {
    for (const double zero : {0.0, -0.0}) {
        for (const double maximum : {100.0, -100.0, 0.0}) {
            // -0.0 equals 0.0 here, so the sign of the returned zero is left open.
            EXPECT_EQ(ReloadQuotient(maximum, zero), 0.0) << maximum << " / " << zero;
        }
    }
}

TEST(ReloadQuotient, OverflowFaultsAndUnderflowIsQuiet) {
    // The quotient 1e600 is far above the largest double, about 1.8e308; 1e-600 further down is
    // below the smallest subnormal and rounds to 0.
    EXPECT_THROW(ReloadQuotient(1e300, 1e-300), EOverflow);
    EXPECT_THROW(ReloadQuotient(-1e300, 1e-300), EOverflow);
    EXPECT_EQ(ReloadQuotient(1e-300, 1e300), 0.0);
}

}  // namespace
}  // namespace calc
