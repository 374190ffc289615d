// SPDX-License-Identifier: GPL-3.0-or-later
// The README's worked battle, checked from the handler up to the window: Unit 1
// fires 100 every 10 s and has 150 hull and 50 shields; Unit 2 fires 50 every
// 5 s and has 200 hull and 100 shields. '#' stands for the decimal separator.
#pragma once

#include <string>
#include <string_view>

namespace calc::testkit {

struct KeyText {
    std::string_view key;
    std::string_view text;
};

inline constexpr KeyText kReadmeBattleInputs[] = {
    {"unit1.weapon1.damage", "100"}, {"unit1.weapon1.reload", "10"}, {"unit1.weapon1.hit_chance", "1"},
    {"unit1.hull", "150"},           {"unit1.shields", "50"},        {"unit2.weapon1.damage", "50"},
    {"unit2.weapon1.reload", "5"},   {"unit2.weapon1.hit_chance", "1"}, {"unit2.hull", "200"},
    {"unit2.shields", "100"},
};

// Both units' shields fall at the first half second; Unit 1 is destroyed at 20 s,
// before Unit 2 could be.
inline constexpr KeyText kReadmeBattleResults[] = {
    {"unit1.shields_down", "0#5"},
    {"unit1.destroyed", "20"},
    {"unit2.shields_down", "0#5"},
    {"unit2.destroyed", "---"},
};

inline std::string WithSeparator(std::string_view text, char separator) {
    std::string local(text);
    for (char& c : local) {
        if (c == '#') {
            c = separator;
        }
    }
    return local;
}

}  // namespace calc::testkit
