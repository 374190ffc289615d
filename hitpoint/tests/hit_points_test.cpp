// SPDX-License-Identifier: GPL-3.0-or-later
#include "hitpoint/hit_points.h"

#include <gtest/gtest.h>

#include <limits>

#include "frame/numbers/exceptions.h"

namespace calc {
namespace {

TEST(SubsystemHitPoints, ExtendedPercentFactor) {
    // The same steps in double give 6999.999999999999.
    EXPECT_EQ(SubsystemHitPoints(1000000, 0.7), 7000.0);
    // The double nearest 0.01 as factor, even multiplied in extended, ends one unit higher.
    EXPECT_EQ(SubsystemHitPoints(1, 17.5), 0x1.6666666666666p-3);
}

TEST(SubsystemHitPoints, FactorTimesPercentComesFirst) {
    // Multiplying percent by hull first ends one unit higher: 0x1.58f5c28f5c29p+1.
    EXPECT_EQ(SubsystemHitPoints(35, 7.7), 0x1.58f5c28f5c28fp+1);
}

TEST(SubsystemHitPoints, NoRangeIsEnforced) {
    EXPECT_EQ(SubsystemHitPoints(1000, -50), -500.0);
    EXPECT_EQ(SubsystemHitPoints(-1000, 200), -2000.0);
    EXPECT_EQ(SubsystemHitPoints(0, 1e300), 0.0);
}

TEST(SubsystemHitPoints, OverflowFaultsAndUnderflowIsQuiet) {
    EXPECT_THROW(SubsystemHitPoints(1e308, 1000), EOverflow);
    EXPECT_THROW(SubsystemHitPoints(-1e308, 1000), EOverflow);
    EXPECT_NO_THROW(SubsystemHitPoints(1e308, 100));
    EXPECT_EQ(SubsystemHitPoints(1e-300, 1e-30), 0.0);
    const double subnormal = SubsystemHitPoints(1e-300, 1e-10);
    EXPECT_GT(subnormal, 0.0);
    EXPECT_LT(subnormal, std::numeric_limits<double>::min());
}

}  // namespace
}  // namespace calc
