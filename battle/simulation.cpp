// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/simulation.h"

#include "frame/numbers/fpu.h"

namespace calc::battle {

BattleTimes SimulateBattle(const BattleUnit& unit1, const BattleUnit& unit2) {
    SearchBudget budget;
    return SimulateBattle(unit1, unit2, budget);
}

BattleTimes SimulateBattle(const BattleUnit& unit1, const BattleUnit& unit2, SearchBudget& budget) {
    // Both destruction targets before any search; either can overflow.
    const double total1 = ToDouble(Add(unit1.hull, unit1.shields));
    const double total2 = ToDouble(Add(unit2.hull, unit2.shields));
    BattleTimes times;
    times.unit2Destroyed = TimeToReach(unit1, total2, budget);
    times.unit1Destroyed = TimeToReach(unit2, total1, budget);
    // With no hull the shields search is the destruction search again; the searches
    // are pure, so its answer stands and the budget is kept for the others.
    times.unit2ShieldsDown = unit2.shields == total2 ? times.unit2Destroyed : TimeToReach(unit1, unit2.shields, budget);
    times.unit1ShieldsDown = unit1.shields == total1 ? times.unit1Destroyed : TimeToReach(unit2, unit1.shields, budget);
    return times;
}

}  // namespace calc::battle
