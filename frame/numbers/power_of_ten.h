// SPDX-License-Identifier: GPL-3.0-or-later
// Scaling by a power of ten the way number text is read and written: the power
// is applied as up to three factors, each the extended value nearest to its
// power of ten, so that every text reads to the same last bit.
#pragma once

#include <array>

#include "frame/numbers/fpu.h"

namespace calc {
namespace decimal_power {

// Each entry is 10^n rounded once to a 64-bit significand, nearest, ties to
// even (derived with exact integer arithmetic). Up to 10^27 they are exact.
inline constexpr std::array<Extended, 32> kUnits = {
    ExtendedFromBits(0x8000000000000000, -63),  // 1e0
    ExtendedFromBits(0xA000000000000000, -60),  // 1e1
    ExtendedFromBits(0xC800000000000000, -57),  // 1e2
    ExtendedFromBits(0xFA00000000000000, -54),  // 1e3
    ExtendedFromBits(0x9C40000000000000, -50),  // 1e4
    ExtendedFromBits(0xC350000000000000, -47),  // 1e5
    ExtendedFromBits(0xF424000000000000, -44),  // 1e6
    ExtendedFromBits(0x9896800000000000, -40),  // 1e7
    ExtendedFromBits(0xBEBC200000000000, -37),  // 1e8
    ExtendedFromBits(0xEE6B280000000000, -34),  // 1e9
    ExtendedFromBits(0x9502F90000000000, -30),  // 1e10
    ExtendedFromBits(0xBA43B74000000000, -27),  // 1e11
    ExtendedFromBits(0xE8D4A51000000000, -24),  // 1e12
    ExtendedFromBits(0x9184E72A00000000, -20),  // 1e13
    ExtendedFromBits(0xB5E620F480000000, -17),  // 1e14
    ExtendedFromBits(0xE35FA931A0000000, -14),  // 1e15
    ExtendedFromBits(0x8E1BC9BF04000000, -10),  // 1e16
    ExtendedFromBits(0xB1A2BC2EC5000000, -7),  // 1e17
    ExtendedFromBits(0xDE0B6B3A76400000, -4),  // 1e18
    ExtendedFromBits(0x8AC7230489E80000, 0),  // 1e19
    ExtendedFromBits(0xAD78EBC5AC620000, 3),  // 1e20
    ExtendedFromBits(0xD8D726B7177A8000, 6),  // 1e21
    ExtendedFromBits(0x878678326EAC9000, 10),  // 1e22
    ExtendedFromBits(0xA968163F0A57B400, 13),  // 1e23
    ExtendedFromBits(0xD3C21BCECCEDA100, 16),  // 1e24
    ExtendedFromBits(0x84595161401484A0, 20),  // 1e25
    ExtendedFromBits(0xA56FA5B99019A5C8, 23),  // 1e26
    ExtendedFromBits(0xCECB8F27F4200F3A, 26),  // 1e27
    ExtendedFromBits(0x813F3978F8940984, 30),  // 1e28
    ExtendedFromBits(0xA18F07D736B90BE5, 33),  // 1e29
    ExtendedFromBits(0xC9F2C9CD04674EDF, 36),  // 1e30
    ExtendedFromBits(0xFC6F7C4045812296, 39),  // 1e31
};

// 10^(32 i) for i = 0 ... 15.
inline constexpr std::array<Extended, 16> kThirtyTwos = {
    ExtendedFromBits(0x8000000000000000, -63),  // 1e0
    ExtendedFromBits(0x9DC5ADA82B70B59E, 43),  // 1e32
    ExtendedFromBits(0xC2781F49FFCFA6D5, 149),  // 1e64
    ExtendedFromBits(0xEFB3AB16C59B14A3, 255),  // 1e96
    ExtendedFromBits(0x93BA47C980E98CE0, 362),  // 1e128
    ExtendedFromBits(0xB616A12B7FE617AA, 468),  // 1e160
    ExtendedFromBits(0xE070F78D3927556B, 574),  // 1e192
    ExtendedFromBits(0x8A5296FFE33CC930, 681),  // 1e224
    ExtendedFromBits(0xAA7EEBFB9DF9DE8E, 787),  // 1e256
    ExtendedFromBits(0xD226FC195C6A2F8C, 893),  // 1e288
    ExtendedFromBits(0x81842F29F2CCE376, 1000),  // 1e320
    ExtendedFromBits(0x9FA42700DB900AD2, 1106),  // 1e352
    ExtendedFromBits(0xC4C5E310AEF8AA17, 1212),  // 1e384
    ExtendedFromBits(0xF28A9C07E9B09C59, 1318),  // 1e416
    ExtendedFromBits(0x957A4AE1EBF7F3D4, 1425),  // 1e448
    ExtendedFromBits(0xB83ED8DC0795A262, 1531),  // 1e480
};

// 10^(512 i) for i = 0 ... 9; 10^5120 lies beyond the extended range.
inline constexpr std::array<Extended, 10> kFiveTwelves = {
    ExtendedFromBits(0x8000000000000000, -63),  // 1e0
    ExtendedFromBits(0xE319A0AEA60E91C7, 1637),  // 1e512
    ExtendedFromBits(0xC976758681750C17, 3338),  // 1e1024
    ExtendedFromBits(0xB2B8353B3993A7E4, 5039),  // 1e1536
    ExtendedFromBits(0x9E8B3B5DC53D5DE5, 6740),  // 1e2048
    ExtendedFromBits(0x8CA554C020A1F0A6, 8441),  // 1e2560
    ExtendedFromBits(0xF9895D25D88B5A8B, 10141),  // 1e3072
    ExtendedFromBits(0xDD5DC8A2BF27F3F8, 11842),  // 1e3584
    ExtendedFromBits(0xC46052028A20979B, 13543),  // 1e4096
    ExtendedFromBits(0xAE3511626ED559F0, 15244),  // 1e4608
};

// Exponents whose magnitude reaches this are outside the tables.
inline constexpr int kLimit = 512 * 10;

}  // namespace decimal_power

// value x 10^k for |k| < 5120, each factor other than 1 applied with one rounding
// to extended. Plain arithmetic: overflow gives infinity, underflow zero or a
// denormal, and the caller decides what that means.
inline Extended ScaleByPowerOfTen(Extended value, int k) {
    using namespace decimal_power;
    const bool divide = k < 0;
    const int m = divide ? -k : k;
    const Extended factors[] = {kUnits[static_cast<unsigned>(m % 32)],
                                kThirtyTwos[static_cast<unsigned>((m / 32) % 16)],
                                kFiveTwelves[static_cast<unsigned>(m / 512)]};
    for (const Extended factor : factors) {
        if (factor != 1) {
            value = divide ? value / factor : value * factor;
        }
    }
    return value;
}

}  // namespace calc
