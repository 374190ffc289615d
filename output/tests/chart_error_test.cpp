// SPDX-License-Identifier: GPL-3.0-or-later
// The chart of a form whose fields cannot all be read shows the error box's text.
#include <gtest/gtest.h>

#include "output/chart/output_chart_definition.h"
#include "output/unit1.h"
#include "frame/testing/chart_error_checks.h"

namespace calc::output {
namespace {

TEST(OutputChart, ShowsTheErrorTheButtonShows) {
    TForm1 form;
    testkit::ExpectChartShowsTheButtonsError(form, OutputChartDefinition());
}

}  // namespace
}  // namespace calc::output
