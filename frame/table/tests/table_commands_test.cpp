// SPDX-License-Identifier: GPL-3.0-or-later
// The units table window's menus and buttons, which every view draws from one
// table: a key reaches one command, and a button does nothing the menus lack.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frame/table/table_commands.h"

namespace calc {
namespace {

// Checks the menus and buttons against each other, with and without matchups. Access keys are
// compared in two scopes: menu titles and buttons share one set, while each menu's entries have
// their own. Shortcuts are counted across all the menus, and each button's command is looked up
// among the entries. A text without an access key yields 0 here, so two such texts in one scope
// fail as a clash.
char AccessKey(const std::string& text) {
    const std::size_t at = text.find('&');
    return at == std::string::npos || at + 1 == text.size() ? 0 : static_cast<char>(std::tolower(text[at + 1]));
}

TEST(TableCommands, EachKeyReachesOneCommand) {
    for (const bool matchups : {false, true}) {
        std::map<std::string, int> shortcuts;
        std::set<char> windowKeys;  // Alt and a letter: a menu's title or a button
        const auto addWindowKey = [&](const std::string& text) {
            EXPECT_TRUE(windowKeys.insert(AccessKey(text)).second) << text << " shares its access key";
        };
        for (const TableCommandMenu& menu : TableCommandMenus(matchups)) {
            addWindowKey(menu.title);
            // A new set for each menu, because entries in different menus may use the same letter.
            std::set<char> entryKeys;
            for (const TableCommandEntry& entry : menu.entries) {
                EXPECT_TRUE(entryKeys.insert(AccessKey(entry.text)).second) << entry.text << " in " << menu.title;
                for (const Shortcut& shortcut : entry.shortcuts) {
                    // A new map entry starts at 0, so the first use gives 1 and a repeat gives 2
                    // and fails.
                    EXPECT_EQ(++shortcuts[shortcut.Text()], 1) << shortcut.Text();
                }
            }
        }
        // Both pages go into the one set, so their buttons must differ from each other as well as
        // from the titles.
        for (const TablePage page : {TablePage::Units, TablePage::Matchups}) {
            for (const TableButton& button : TableButtons(page)) {
                addWindowKey(button.text);
            }
        }
        // The loops above would also pass if entries had lost their shortcuts; these two checks
        // make sure some are there.
        EXPECT_TRUE(shortcuts.contains("Ctrl+Enter"));
        EXPECT_TRUE(shortcuts.contains("Del"));
    }
}

TEST(TableCommands, EveryButtonIsAlsoAMenuEntryAndTheExportsOnlyWithMatchups) {
    const auto inMenus = [](bool matchups, TableCommand command) {
        for (const TableCommandMenu& menu : TableCommandMenus(matchups)) {
            for (const TableCommandEntry& entry : menu.entries) {
                if (entry.command == command) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const TableButton& button : TableButtons(TablePage::Units)) {
        // Looked up in the menus without matchups, the shorter ones, so the unit commands cannot
        // depend on the exports being there.
        EXPECT_TRUE(inMenus(false, button.command)) << button.text;
    }
    for (const TableButton& button : TableButtons(TablePage::Matchups)) {
        EXPECT_TRUE(inMenus(true, button.command)) << button.text;
        EXPECT_FALSE(inMenus(false, button.command)) << button.text;
    }
}

}  // namespace
}  // namespace calc
