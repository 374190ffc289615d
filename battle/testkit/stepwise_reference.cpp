// SPDX-License-Identifier: GPL-3.0-or-later
#include "battle/testkit/stepwise_reference.h"

#include "frame/numbers/fpu.h"
#include "battle/unit_damage.h"

namespace calc::testkit {

using namespace calc::battle;

// Recomputes the attacker's total damage after every half second until it reaches the target, and
// returns that time. A target of 0 or less is met at time 0 without a step.
StepwiseRun StepwiseTimeToReach(const BattleUnit& attacker, double target, std::int64_t maxSteps,
                                StepwiseRun* progress) {
    StepwiseRun local;
    StepwiseRun& run = progress != nullptr ? *progress : local;
    run = {};
    double t = 0;
    double s = 0;
    double r = 0;
    while (s < target) {
        if (run.steps == maxSteps) {
            return run;
        }
        ++run.steps;
        t = ToDouble(Add(t, BattleTimeStep));
        s = UnitDamageInTime(attacker, t);
        // No damage after a step ends the search with 0, the value for never.
        if (s == 0) {
            run.time = 0;
            return run;
        }
        r = t;
    }
    run.time = r;
    return run;
}

}  // namespace calc::testkit
