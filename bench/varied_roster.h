// SPDX-License-Identifier: GPL-3.0-or-later
// A fixed roster of varied battlecalc units for the benchmarks: four weapons
// each, hulls of hundreds to thousands and shields on two units of three, so
// battles last seconds to minutes.
#pragma once

#include <cstdint>
#include <memory>
#include <sstream>
#include <string>

#include "battle/unit1.h"
#include "frame/form/program_info.h"

namespace calc::bench {

inline const ProgramInfo kBattle{.executable = "battlecalc",
                                 .createForm = [] { return std::make_unique<battle::TForm1>(); },
                                 .applicationTitle = "Battle Calculator"};

// The roster CSV of `units` units.
inline std::string VariedRoster(int units) {
    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t range) {
        state = state * 1103515245U + 12345U;
        return (state >> 8) % range;
    };
    std::ostringstream roster;
    roster << "name";
    for (int k = 1; k <= 4; ++k) {
        roster << ",weapon" << k << ".damage,weapon" << k << ".reload,weapon" << k << ".hit_chance";
    }
    roster << ",hull,shields\n";
    for (int u = 0; u < units; ++u) {
        roster << "unit" << u;
        for (int k = 0; k < 4; ++k) {
            roster << ',' << 5 + next(196) << ',' << 1 + next(20) << ".5,0." << 50 + next(50);
        }
        roster << ',' << 200 + next(4800) << ',' << (u % 3 == 0 ? 0 : next(3000)) << '\n';
    }
    return roster.str();
}

}  // namespace calc::bench
