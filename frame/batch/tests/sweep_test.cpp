// SPDX-License-Identifier: GPL-3.0-or-later
// Sweep values are decimal: the typed digits, stepped exactly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "frame/batch/decimal_sweep.h"

namespace calc {
namespace {

using ::testing::ElementsAreArray;
using ::testing::HasSubstr;

// Checks that a sweep written as NAME=FROM:TO:STEP expands to exact decimal texts, and that
// malformed or oversized sweeps are refused with a telling message. This helper walks an axis by
// index from 0 to Count() - 1, so the tests compare the count and the texts at once. The last test
// multiplies the counts of several axes.
std::vector<std::string> Values(const SweepAxis& axis) {
    std::vector<std::string> values;
    for (std::uint64_t i = 0; i < axis.Count(); ++i) {
        values.push_back(axis.Value(i));
    }
    return values;
}

TEST(SweepAxis, StepsTheTypedDecimals) {
    const struct {
        const char* text;
        const char* separator;
        // Texts, not numbers: each value has as many decimals as the most precise of FROM, TO and
        // STEP, so -0.5 stepped by 0.25 starts as "-0.50".
        std::vector<std::string> values;
    } cases[] = {
        {"hull=100:300:50", ".", {"100", "150", "200", "250", "300"}},
        {"x=0:0.3:0.1", ".", {"0.0", "0.1", "0.2", "0.3"}},
        {"x=0,7:0,3:-0,2", ",", {"0,7", "0,5", "0,3"}},
        {"x=-0.5:0.5:0.25", ".", {"-0.50", "-0.25", "0.00", "0.25", "0.50"}},
        {"x=1:2:0.3", ".", {"1.0", "1.3", "1.6", "1.9"}},  // TO need not be hit
        {"x=5:5:1", ".", {"5"}},
        {"x=.5:1.:+.5", ".", {"0.5", "1.0"}},
        {"x=0.000000000000000000000000000001:0.000000000000000000000000000003:0.000000000000000000000000000001", ".",
         {"0.000000000000000000000000000001", "0.000000000000000000000000000002", "0.000000000000000000000000000003"}},
    };
    for (const auto& test : cases) {
        EXPECT_THAT(Values(SweepAxis(test.text, test.separator)), ElementsAreArray(test.values)) << test.text;
    }
}

TEST(SweepAxis, RefusesWhatCannotBeSwept) {
    const struct {
        const char* text;
        // Only a part of the expected message. An empty name breaks the form, while an empty FROM
        // is reported as a bad number.
        const char* message;
    } cases[] = {
        {"x=1:2", "NAME=FROM:TO:STEP"},
        {"=1:2:1", "NAME=FROM:TO:STEP"},
        {"x=1:2:1:4", "NAME=FROM:TO:STEP"},
        {"x=1:2:0", "must not be zero"},
        {"x=2:1:1", "other sign"},
        {"x=1,5:2:1", "'1,5' is not a decimal number"},
        {"x=1e3:2e3:1", "'1e3' is not a decimal number"},
        {"x=:2:1", "'' is not a decimal number"},
        {"x=1000:2000:0.0000000000000000000000000000000001", "too many digits"},
        {"x=0:99999999999999999999:1", "too many values"},
    };
    for (const auto& test : cases) {
        try {
            SweepAxis axis(test.text, ".");
            // Reached only if the constructor did not throw; the loop then goes on to the next
            // case.
            ADD_FAILURE() << test.text << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.message)) << test.text;
        }
    }
}

TEST(SweepRowCount, MultipliesAndRefusesOverflow) {
    const SweepAxis ten("x=1:10:1", ".");
    const SweepAxis big("y=1:9000000000:1", ".");
    EXPECT_EQ(SweepRowCount(std::vector{ten, ten}), 100u);
    // Two of these axes already give 8.1e19 rows, above the 64-bit limit of about 1.8e19.
    EXPECT_THROW(SweepRowCount(std::vector{big, big, big}), std::invalid_argument);
}

}  // namespace
}  // namespace calc
