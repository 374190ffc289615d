// SPDX-License-Identifier: GPL-3.0-or-later
// A chart reads the fields its button reads, in the same order and with the same
// roundings, so it shows the error box's text:
//   TEST(BattleChart, ShowsTheErrorTheButtonShows) {
//       TForm1 form;
//       testkit::ExpectChartShowsTheButtonsError(form, BattleChartDefinition());
//   }
#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"
#include "frame/chart_model/chart_model.h"

namespace calc::testkit {

// Every ordered pair of input fields in turn: the first holds a text that cannot
// be read, the second one that overflows when rounded. Which of the two errors
// comes tells which field was read first, so over all pairs the chart and the
// button must read every field, in one order. Reports the first pair that differs.
inline void ExpectChartShowsTheButtonsError(TForm& form, const ChartDefinition& chart,
                                            std::string_view button = "Button1") {
    std::vector<TEdit*> inputs;
    for (const FieldEntry& entry : form.Fields()) {
        if (entry.role == FieldRole::Input) {
            inputs.push_back(&form.Field(entry.key));
        }
    }
    ASSERT_GE(inputs.size(), 2U);
    for (TEdit* unreadable : inputs) {
        for (TEdit* overflowing : inputs) {
            if (unreadable == overflowing) {
                continue;
            }
            const std::string before[] = {unreadable->Text(), overflowing->Text()};
            unreadable->SetText("x");
            overflowing->SetText("1e400");
            const std::optional<std::string> boxText = form.Click(button);
            const std::string chartText = BuildChartModel(chart, form, {}).error;
            unreadable->SetText(before[0]);
            overflowing->SetText(before[1]);
            if (!boxText || chartText != *boxText) {
                ADD_FAILURE() << "'x' in " << form.KeyOf(*unreadable) << ", '1e400' in " << form.KeyOf(*overflowing)
                              << ": the error box shows \"" << boxText.value_or("(no error)") << "\", the chart \""
                              << chartText << '"';
                return;
            }
        }
    }
}

}  // namespace calc::testkit
