// SPDX-License-Identifier: GPL-3.0-or-later
// Which times the battle window shows. A time of 0 means the event never
// happens, so it counts as later than any real time when the units' times are
// weighed against each other.
#pragma once

#include "battle/battle_unit.h"

namespace calc::battle {

// The times to show, field by field; 0 stands for "---".
// - Only the unit destroyed first shows its destruction time; a tie shows both.
// - A unit's shields show "---" when they would go down strictly after the other
//   unit is destroyed.
// - Equal shield times are both shown, whatever the destruction times are.
BattleTimes ShownTimes(const BattleTimes& times);

}  // namespace calc::battle
