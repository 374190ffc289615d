// SPDX-License-Identifier: GPL-3.0-or-later
// A unit's weapon slots, as battlecalc and outputcalc show them: twelve rows of
// damage, reload and hit chance.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <utility>

namespace calc {

inline constexpr int kWeaponCount = 12;

class TEdit;

// One weapon row of a window.
struct WeaponFields {
    TEdit& damage;
    TEdit& reload;
    TEdit& hitChance;
};

using WeaponRows = std::array<WeaponFields, kWeaponCount>;

// Binds "<prefix>weapon1.damage" to "<prefix>weapon12.hit_chance" by key, weapon 1
// first. A template over the form so that computing code, which needs only the
// count, does not depend on the form layer.
template <typename Form>
WeaponRows BindWeaponRows(const Form& form, const std::string& prefix) {
    const auto row = [&](std::size_t k) {
        const std::string weapon = prefix + "weapon" + std::to_string(k + 1) + ".";
        return WeaponFields{form.Field(weapon + "damage"), form.Field(weapon + "reload"),
                            form.Field(weapon + "hit_chance")};
    };
    return [&]<std::size_t... K>(std::index_sequence<K...>) {
        return WeaponRows{row(K)...};
    }(std::make_index_sequence<kWeaponCount>{});
}

}  // namespace calc
