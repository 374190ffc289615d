// SPDX-License-Identifier: GPL-3.0-or-later
// Finite doubles as ordered 64-bit integers: consecutive doubles get consecutive
// keys, so bisecting the keys halves the number of doubles left, whatever their
// magnitude. +0 and -0 share the key 0.
#pragma once

#include <bit>
#include <cstdint>

namespace calc {

inline std::int64_t OrderedKey(double value) {
    const auto bits = std::bit_cast<std::int64_t>(value);
    return bits >= 0 ? bits : -(bits & INT64_MAX);
}

inline double FromOrderedKey(std::int64_t key) {
    if (key >= 0) {
        return std::bit_cast<double>(key);
    }
    return std::bit_cast<double>(static_cast<std::uint64_t>(-key) | (std::uint64_t{1} << 63));
}

// The key halfway between two keys, without overflow for keys of either sign.
inline std::int64_t MidKey(std::int64_t low, std::int64_t high) {
    return static_cast<std::int64_t>((static_cast<__int128>(low) + high) / 2);
}

// How many steps of one double apart two keys lie (saturating).
inline std::uint64_t KeyDistance(std::int64_t low, std::int64_t high) {
    const __int128 distance = static_cast<__int128>(high) - low;
    return distance < 0 ? 0 : static_cast<std::uint64_t>(distance);
}

}  // namespace calc
