// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a form whose fields cannot all be read shows the error box's text.
#include <gtest/gtest.h>

#include "battle/chart/battle_chart_definition.h"
#include "battle/unit1.h"
#include "frame/testing/chart_error_checks.h"

namespace calc::battle {
namespace {

TEST(BattleChart, ShowsTheErrorTheButtonShows) {
    TForm1 form;
    testkit::ExpectChartShowsTheButtonsError(form, BattleChartDefinition());
}

}  // namespace
}  // namespace calc::battle
