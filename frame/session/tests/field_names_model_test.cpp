// SPDX-License-Identifier: GPL-3.0-or-later
// Help > Field names: the table narrowed by a typed part of any column, copied with its header.
#include <gtest/gtest.h>

#include <string>

#include "frame/session/field_names_model.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

TEST(FieldNamesModel, AFilterNarrowsByAnyColumnIgnoringCaseAndCopyKeepsTheHeader) {
    testkit::TestForm form;
    const std::vector<FieldNameRow> rows = FieldNameRows(form);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(FilterFieldNames(rows, "").size(), 5u);
    const std::vector<FieldNameRow> weapon = FilterFieldNames(rows, "WEAPON.");
    EXPECT_EQ(weapon.size(), 3u);
    EXPECT_EQ(FilterFieldNames(rows, "result").size(), 1u);  // the kind column too
    EXPECT_EQ(FilterFieldNames(rows, "edit5").front()[0], "hull");
    EXPECT_TRUE(FilterFieldNames(rows, "nothing like it").empty());
    const std::string copied = FieldNamesText(FilterFieldNames(rows, "hull"));
    EXPECT_EQ(copied, "key\tfield\tkind\tname\nhull\tEdit5\tinput\t" + rows[4][3] + "\n");
}

}  // namespace
}  // namespace calc
