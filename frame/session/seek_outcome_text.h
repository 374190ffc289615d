// SPDX-License-Identifier: GPL-3.0-or-later
// What the Goal seek dialog says about an answer, the same in every view.
#pragma once

#include <string>

#include "frame/goal_seek/goal_seek.h"
#include "frame/session/goal_seek_model.h"

namespace calc {

// What the result shows at a point: "51", or against another result "51 against 50.5".
std::string ShownResult(const SeekQuestion& question, const SeekPoint& point);

// The lines under the crossing: what Apply sets and the notes (both multiples
// of a step, other crossings), or why there is no answer and what was searched;
// then the number of presses.
std::string OutcomeText(const SeekQuestion& question, const SeekOutcome& outcome);

}  // namespace calc
