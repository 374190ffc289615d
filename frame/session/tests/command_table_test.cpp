// SPDX-License-Identifier: GPL-3.0-or-later
// The menus both views draw: one table, actions named as the user reads them.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "frame/session/command_table.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

// Checks the menus that CommandMenus builds from a form: titles, entry texts, shortcuts and order.
// A small window of arrow buttons serves the Calculate menu test, and the other tests use the
// shared TestForm with the chart and units table options switched on or off. Texts flattens a menu
// into strings of text, tab and shortcut, so that a whole menu can be compared at once.
constexpr ControlLayout kArrowControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Button, "Button1", 8, 100, 75, 25, 1, "===>"},
    {ControlKind::Button, "Button2", 90, 100, 75, 25, 2, "R&&D"},
    {ControlKind::Button, "Button3", 172, 100, 75, 25, 3, "No handler"},
};
// Only Button1 has an action, which leaves Button2 to be named by its caption.
constexpr ButtonAction kArrowActions[] = {{"Button1", "Convert 0–255 to 0–1"}};
constexpr WindowLayout kArrowWindow{"Arrows", "Arrows", 0, 0, 300, 180, kArrowControls, {}, kArrowActions};

std::vector<std::string> Texts(const CommandMenu& menu) {
    std::vector<std::string> texts;
    for (const CommandEntry& entry : menu.entries) {
        std::string text = entry.text;
        // Only the first shortcut is written, so any further ones of an entry do not show in these
        // comparisons.
        if (!entry.shortcuts.empty()) {
            text.append(1, '\t').append(entry.shortcuts.front().Text());
        }
        texts.push_back(std::move(text));
    }
    return texts;
}

// A button drawn as an arrow is named by its action; a caption's '&' stays a
// character; a button without a handler has no entry.
TEST(CommandTable, TheCalculateMenuNamesEachActionWithItsFunctionKey) {
    TForm form(kArrowWindow);
    // The handlers do nothing; having one is what earns a button its entry. Button3 gets none, so
    // Goal seek comes straight after F6.
    form.OnClick("Button1", [] {});
    form.OnClick("Button2", [] {});
    const std::vector<CommandMenu> menus = CommandMenus(form, {});
    // ASSERT rather than EXPECT, because the lines below index into the menus.
    ASSERT_EQ(menus.size(), 4u);
    EXPECT_EQ(menus[2].title, "&Calculate");
    // Both '&' of the caption "R&&D" are doubled, so the menu shows them as characters. The single
    // one in "&Goal seek..." marks an access key.
    EXPECT_EQ(Texts(menus[2]), (std::vector<std::string>{"Convert 0–255 to 0–1\tF5", "R&&&&D\tF6",
                                                        "&Goal seek...\tCtrl+K"}));
    EXPECT_EQ(menus[2].entries[0].button, "Button1");
}

TEST(CommandTable, EveryMenuAndShortcutOnceAndTheChartOnlyWhenAsked) {
    testkit::TestForm form;
    std::vector<std::string> titles;
    std::vector<std::string> shortcuts;
    for (const CommandMenu& menu : CommandMenus(form, {.chart = true})) {
        titles.push_back(menu.title);
        for (const CommandEntry& entry : menu.entries) {
            for (const Shortcut& shortcut : entry.shortcuts) {
                // The list spans all menus and is searched before the shortcut is added, so a
                // second use anywhere fails and prints its text.
                EXPECT_EQ(std::count(shortcuts.begin(), shortcuts.end(), shortcut.Text()), 0) << shortcut.Text();
                shortcuts.push_back(shortcut.Text());
            }
        }
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"&File", "&Edit", "&Calculate", "&View", "&Help"}));
    // Without the chart option there is one menu fewer.
    EXPECT_EQ(CommandMenus(form, {}).size(), 4u);
    EXPECT_EQ(Texts(CommandMenus(form, {})[1])[1], "&Redo\tCtrl+Y");
}

// The units table's entries only in a view that has the table: File before
// Quit, and Edit's last.
TEST(CommandTable, TheUnitsTableEntriesWhenTheViewHasTheTable) {
    testkit::TestForm form;
    const std::vector<CommandMenu> without = CommandMenus(form, {});
    const std::vector<CommandMenu> with = CommandMenus(form, {.chart = false, .unitsTable = true});
    std::vector<std::string> file = Texts(without[0]);
    // The expected File menu is made from the one without the table, with the new entry put before
    // the last, Quit. Other changes to File therefore do not break this test.
    file.insert(file.end() - 1, "&Units table...\tCtrl+T");
    EXPECT_EQ(Texts(with[0]), file);
    EXPECT_EQ(Texts(with[1]).back(), "Add to &table");
    EXPECT_EQ(with[1].entries.back().command, Command::AddToTable);
    // Exactly one entry is added to Edit.
    EXPECT_EQ(Texts(with[1]).size(), Texts(without[1]).size() + 1);
}

}  // namespace
}  // namespace calc
