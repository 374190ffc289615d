// SPDX-License-Identifier: GPL-3.0-or-later
// The half-second battle search exactly as the rule states it, one step after
// another. Far too slow for the window; it is the reference the fast search is
// checked against.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>

#include "battle/battle_unit.h"

namespace calc::testkit {

using battle::BattleUnit;
using battle::BattleWeapon;

struct StepwiseRun {
    std::optional<double> time;  // empty: still running after the step limit
    std::int64_t steps = 0;      // steps begun; after a fault, the faulting one
};

// Faults propagate as the rule raises them; `run`, when given, says how far the
// search got, also when it faulted.
StepwiseRun StepwiseTimeToReach(const BattleUnit& attacker, double target,
                                std::int64_t maxSteps = std::numeric_limits<std::int64_t>::max(),
                                StepwiseRun* progress = nullptr);

}  // namespace calc::testkit
