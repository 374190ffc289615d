// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's legend names each unit's time to kill, the survivor's included.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/chart/battle_chart_definition.h"
#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"

namespace calc::battle {
namespace {

using ::testing::Contains;

TEST(BattleChart, LegendNamesBothTimesToKill) {
    TForm1 form;
    for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
        form.Field(key).SetText(std::string(text));
    }
    form.Field("unit2.weapon1.reload").SetText("0");  // Unit 2 never fires
    const ChartModel model = BuildChartModel(BattleChartDefinition(), form, {});
    EXPECT_THAT(model.notes, Contains("Unit 1 destroys Unit 2 at 30 s if never stopped"));
    EXPECT_THAT(model.notes, Contains("Unit 2 never destroys Unit 1"));
}

}  // namespace
}  // namespace calc::battle
