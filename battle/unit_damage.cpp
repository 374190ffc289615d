// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/unit_damage.h"

#include "frame/numbers/fpu.h"
#include "frame/numbers/shots.h"

namespace calc::battle {

SingleWeapon ToSingleWeapon(const BattleWeapon& weapon) {
    SingleWeapon single;
    single.damage = ToSingle(weapon.damage);
    single.reloadRate = ToSingle(weapon.reloadRate);
    single.hitChance = ToSingle(weapon.hitChance);
    return single;
}

namespace {

float DamageInTime(const SingleWeapon& weapon, float time) {
    return WeaponDamageInTime(weapon.damage, weapon.reloadRate, weapon.hitChance, time);
}

}  // namespace

FiringWeapons FiringWeaponsOf(const BattleUnit& unit) {
    FiringWeapons firing;
    for (const BattleWeapon& weapon : unit.weapons) {
        // Converting before the test means a weapon that never fires can still raise its overflow
        // here, just as it would in UnitDamageInTime.
        const SingleWeapon single = ToSingleWeapon(weapon);
        // A firing weapon fires at least once at any time, and one shot of a
        // non-zero single damage is not 0, so time 0 tells the two kinds apart.
        if (DamageInTime(single, 0) != 0) {
            // Packs the firing weapons to the front: if only weapons 1 and 3 fire, they take
            // places 0 and 1 and count ends at 2. Keeping their order matters because SumDamages
            // rounds after each addition.
            firing.weapons[firing.count++] = single;
        }
    }
    return firing;
}

WeaponDamages WeaponDamagesInTime(const FiringWeapons& firing, double time) {
    const float singleTime = ToSingle(time);
    // The zeros set here fill the places from firing.count on, which SumDamages also adds.
    WeaponDamages damages{};
    for (std::size_t k = 0; k < firing.count; ++k) {
        damages[k] = DamageInTime(firing.weapons[k], singleTime);
    }
    return damages;
}

double SumDamages(const WeaponDamages& damages) {
    double sum = damages[0];
    for (std::size_t k = 1; k < damages.size(); ++k) {
        sum = ToDouble(Add(sum, damages[k]));
    }
    return sum;
}

double UnitDamageInTime(const BattleUnit& unit, double time) {
    // Rounded once, ahead of the loop, so a time too large for single faults before any weapon
    // does.
    const float singleTime = ToSingle(time);
    // Needs no initial values, since the loop writes every place before the sum reads them.
    WeaponDamages damages;
    for (std::size_t k = 0; k < damages.size(); ++k) {
        damages[k] = DamageInTime(ToSingleWeapon(unit.weapons[k]), singleTime);
    }
    return SumDamages(damages);
}

}  // namespace calc::battle
