// SPDX-License-Identifier: GPL-3.0-or-later
// The pure figures where the window cannot show the difference.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "frame/numbers/exceptions.h"
#include "output/weapon_output.h"

namespace calc::output {
namespace {

// A weapon that never fires contributes +0 without dividing, even where the
// division would fault (x / 0, 0 / 0) or give -0.
TEST(AverageOutputOf, NonFiringWeaponIsPositiveZeroWithoutDividing) {
    const float denormMin = std::numeric_limits<float>::denorm_min();
    const OutputWeapon nonFiring[] = {
        {5, 0, 1}, {0, 0, 1}, {5, -0.0F, 1}, {5, -2, 1}, {-5, -2, 1}, {5, -denormMin, 1},
    };
    for (const OutputWeapon& weapon : nonFiring) {
        SCOPED_TRACE(weapon.reloadTime);
        const float average = AverageOutputOf(weapon);
        EXPECT_EQ(average, 0.0F);
        EXPECT_FALSE(std::signbit(average));
    }
}

// The comparison is strict but takes the smallest positive reload: that one fires.
TEST(AverageOutputOf, SmallestPositiveReloadFiresAndCanOverflow) {
    const float denormMin = std::numeric_limits<float>::denorm_min();
    EXPECT_EQ(AverageOutputOf({1e-40F, denormMin, 1}), 1e-40F / denormMin);
    EXPECT_THROW(AverageOutputOf({1, denormMin, 1}), EOverflow);
}

// Whole shots with every hit: the maximum is the exact output at hit chance 1,
// and hit chance does not enter it.
TEST(UnitMaximumOutput, EqualsExactOutputWithEveryShotHitting) {
    OutputUnit withHitChance{};
    withHitChance[0] = {7, 1.5F, 0.7F};
    withHitChance[5] = {3, 0.3F, -2};
    withHitChance[11] = {100, 45, 0.5F};
    OutputUnit allHit = withHitChance;
    for (OutputWeapon& weapon : allHit) {
        weapon.hitChance = 1;
    }
    for (float time : kTimeSpans) {
        SCOPED_TRACE(time);
        EXPECT_EQ(UnitMaximumOutput(withHitChance, time), UnitExactOutput(allHit, time));
    }
}

}  // namespace
}  // namespace calc::output
