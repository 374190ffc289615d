// SPDX-License-Identifier: GPL-3.0-or-later
// Colours a table view paints, chosen here so that both views paint the same:
// a matchup's heat by its time-to-kill ratio, and the text colour that reads on it.
#pragma once

#include <optional>

#include "frame/chart_model/chart_palette.h"

namespace calc {

// ratio: the row unit's time to kill over the column unit's; below 1 the row
// unit kills first. Blue for the row unit's advantage, red for the column's,
// a light neutral at 1; the strength grows with the logarithm and is full at 4
// times (or ¼). 0 and infinity are the ends; nothing (neither can kill) is grey.
// The colours are mid-light so that dark text reads on all of them, in a light
// or a dark scheme alike.
Rgb HeatColor(std::optional<double> ratio);

// Black or white, whichever contrasts more with the background (opaque).
Rgb TextColorOn(Rgb background);

}  // namespace calc
