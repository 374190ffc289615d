// SPDX-License-Identifier: GPL-3.0-or-later
// The shared field table rules must catch each kind of broken table, or every
// program's table test would pass on a table that misleads scripts.
#include "frame/testing/field_table_checks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

namespace calc::testkit {
namespace {

using enum FieldRole;

// Puts small field tables, one sound and the others broken, in front of FieldTableFaults and
// checks the faults it names. The window keeps its two edit fields, two labels and one button; a
// case changes just the rows or the button actions. Rows reach the checks through TableForm, which
// takes them as a span, so they must outlive the form. The sound table must yield an empty list, a
// broken one its own message, possibly among others.
constexpr ControlLayout kControls[] = {
    {ControlKind::Label, "Label1", 80, 8, 40, 13, -1, "first"},
    {ControlKind::Edit, "Edit1", 8, 8, 65, 21, 0, "0"},
    {ControlKind::Label, "Label2", 80, 32, 40, 13, -1, "second"},
    {ControlKind::Edit, "Edit2", 8, 32, 65, 21, 1, "0"},
    {ControlKind::Button, "Button1", 8, 56, 75, 25, 2, "Go"},
};

// The form keeps a reference to its layout, so the layout is a base built first.
struct LayoutOf {
    WindowLayout layout;
};

constexpr ButtonAction kActions[] = {{"Button1", "Go on"}};

// Bases are built in the order listed here, so LayoutOf has to stay in front of TForm; as a plain
// member the layout would be built after the form that refers to it.
class TableForm : private LayoutOf, public TForm {
public:
    explicit TableForm(std::span<const FieldEntry> fields, std::span<const ButtonAction> actions = kActions)
        : LayoutOf{{"Test", "Test", 0, 0, 200, 100, kControls, fields, actions}}, TForm(layout) {
        // Gives Button1 a handler, so that a row naming it as writer passes and the row naming
        // Button2 breaks the handler rule.
        OnClick("Button1", [] {});
    }
};

// The rows are taken by value, so they live until the temporary form has been checked.
std::vector<std::string> FaultsOf(std::vector<FieldEntry> rows) { return FieldTableFaults(TableForm(rows)); }

TEST(FieldTableChecks, ASoundTableHasNoFault) {
    EXPECT_EQ(FaultsOf({{"first", "Edit1", Input}, {"group.second_10s", "Edit2", Result, "Button1"}}),
              std::vector<std::string>{});
}

TEST(FieldTableChecks, AButtonWithoutAnActionNameIsNamed) {
    // Both rows are inputs that need no button, so the missing action name is the one fault and
    // the whole list can be compared.
    const std::vector<FieldEntry> rows{{"first", "Edit1", Input}, {"second", "Edit2", Input}};
    EXPECT_EQ(FieldTableFaults(TableForm(rows, {})), std::vector<std::string>{"button without an action name: Button1"});
}

TEST(FieldTableChecks, EachBrokenRuleIsNamed) {
    const struct {
        std::vector<FieldEntry> rows;
        const char* fault;
    } cases[] = {
        {{}, "the window has no field table: Test"},
        {{{"First", "Edit1", Input}, {"second", "Edit2", Input}}, "key not lower-case dot-separated ASCII: First"},
        {{{"first", "Edit1", Input}, {"a..b", "Edit2", Input}}, "key not lower-case dot-separated ASCII: a..b"},
        {{{"first", "Edit1", Input}, {"second.", "Edit2", Input}}, "key not lower-case dot-separated ASCII: second."},
        {{{"first", "Edit1", Input}, {"zweite-größe", "Edit2", Input}},
         "key not lower-case dot-separated ASCII: zweite-größe"},
        {{{"first", "Edit1", Input}, {"first", "Edit2", Input}}, "key given twice: first"},
        {{{"edit2", "Edit1", Input}, {"second", "Edit2", Input}}, "key reads as a field name: edit2"},
        {{{"first", "Edit1", Input}, {"second", "Edit3", Input}}, "row names no edit field: Edit3"},
        {{{"first", "Edit1", Input}, {"second", "Label2", Input}}, "row names no edit field: Label2"},
        {{{"first", "Edit1", Input}, {"second", "Edit1", Input}}, "edit field in two rows: Edit1"},
        {{{"second", "Edit2", Input}, {"first", "Edit1", Input}}, "row out of EditN order: Edit1"},
        {{{"first", "Edit1", Input}}, "edit field missing from the table: Edit2"},
        {{{"first", "Edit1", Input}, {"second", "Edit2", Result}}, "result that no button writes: second"},
        {{{"first", "Edit1", Input, {}, {}, {100, 0}}, {"second", "Edit2", Input}}, "empty domain: first"},
        {{{"first", "Edit1", Input}, {"second", "Edit2", Result, "Button1", {}, kPercent}},
         "domain on a result no one types: second"},
        {{{"first", "Edit1", Input, "Button2"}, {"second", "Edit2", Input}},
         "written by a button without a handler: Button2"},
        {{{"first", "Edit1", Input, {}, "value"}, {"second", "Edit2", Input, {}, "value"}},
         "accessible name shared with another field: value"},
    };
    for (const auto& row : cases) {
        const std::vector<std::string> faults = FaultsOf(row.rows);
        // Searches the list instead of comparing it, since one mistake can break several rules:
        // naming Edit3 in the second row also leaves Edit2 without a row.
        EXPECT_NE(std::find(faults.begin(), faults.end(), row.fault), faults.end())
            << "expected \"" << row.fault << "\" among " << ::testing::PrintToString(faults);
    }
}

}  // namespace
}  // namespace calc::testkit
