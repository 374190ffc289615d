// SPDX-License-Identifier: GPL-3.0-or-later
// Every matchup of a roster (roster.h): one batch row per ordered pair of
// different units, the first in slot 1 and the second in slot 2, run on every
// core through BatchRow with a form per thread. The table comes out in pair
// order, whatever thread finished first: `unit1`, `unit2` (the names), every
// result the press writes or computes, and `error`.
#pragma once

#include <ostream>

#include "frame/batch/batch_run.h"

namespace calc {

// request.input is the roster ("-": standard input); output, delimiter (0: the
// roster's) and decimalSeparator as for a batch run; the rest is not used.
// threads 0: one per core. Throws BatchUsageError for a roster that cannot be
// used (nothing is written), std::runtime_error when the output fails.
BatchSummary RunMatchups(const ProgramInfo& program, const BatchRequest& request, std::ostream& standardOutput,
                         const BatchControl& control = {}, unsigned threads = 0);

}  // namespace calc
