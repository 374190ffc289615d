// SPDX-License-Identifier: GPL-3.0-or-later
// How many shots a weapon fires in a time span, and the damage they deal.
#pragma once

#include <cstdint>

namespace calc {

// time / reloadRate in extended, truncated to a 64-bit count (at least 1 when the
// weapon fires); 0 when reloadRate <= 0. EInvalidOp when the quotient leaves int64.
std::int64_t ShotCount(float reloadRate, float time);
std::int64_t ShotCount(double reloadRate, double time);

// Damage weighted by the hit chance. The product damage * hitChance is formed
// first, whatever the reload, so it can overflow even for a weapon that never fires.
float WeaponDamageInTime(float damage, float reloadRate, float hitChance, float time);
double WeaponDamageInTime(double damage, double reloadRate, double hitChance, double time);

// Damage when every shot hits.
float WeaponMaxDamageInTime(float damage, float reloadRate, float time);

}  // namespace calc
