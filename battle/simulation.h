// SPDX-License-Identifier: GPL-3.0-or-later
// The four questions of a battle between two units that fire at each other from
// time 0: when each unit's shields are down and when each unit is destroyed.
#pragma once

#include "battle/battle_unit.h"
#include "battle/time_search.h"

namespace calc::battle {

// Each search starts afresh at time 0 against the attacker's whole cumulative
// damage: shields alone for "shields down", hull plus shields for "destroyed".
// The searches run in a fixed order, so the first fault is always the same one.
// The four share one budget of work (SearchGaveUp when it runs out).
BattleTimes SimulateBattle(const BattleUnit& unit1, const BattleUnit& unit2);
BattleTimes SimulateBattle(const BattleUnit& unit1, const BattleUnit& unit2, SearchBudget& budget);

}  // namespace calc::battle
