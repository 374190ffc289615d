// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a form whose fields cannot all be read shows the error box's text.
#include <gtest/gtest.h>

#include "crewloss/chart/crewloss_chart_definition.h"
#include "crewloss/unit1.h"
#include "frame/testing/chart_error_checks.h"

namespace calc::crewloss {
namespace {

TEST(CrewLossChart, ShowsTheErrorTheButtonShows) {
    TForm1 form;
    testkit::ExpectChartShowsTheButtonsError(form, CrewLossChartDefinition());
}

}  // namespace
}  // namespace calc::crewloss
