// SPDX-License-Identifier: GPL-3.0-or-later
// A tool dialog opens beside its window, never over it while the screen has room.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "frame/session/dialog_placement.h"
#include "frame/session/text_filter.h"

namespace calc {
namespace {

// Checks where tool dialogs open next to their owner window, and the filter that narrows a list of
// labels. Rectangles are left, top, width and height. BesideOwner places a dialog of fixed size
// and may find no place, while SizedBesideOwner may narrow the dialog to a minimum width and
// returns a whole rectangle.
TEST(DialogPlacement, BesideTheWindowWhereTheScreenHasRoom) {
    const ScreenRect screen{0, 0, 1920, 1080};
    // The dialog is 400 by 300. On the right it starts at the owner's edge, 100 + 645 = 745; on
    // the left it ends there, 1200 - 400 = 800. An owner 1300 wide at 300 leaves 300 on the left
    // and 320 on the right, so the dialog goes to the right edge, 1920 - 400 = 1520. A top of 900
    // is raised to 1080 - 300 = 780.
    const struct {
        const char* what;
        ScreenRect owner;
        std::optional<ScreenPoint> place;
    } cases[] = {
        {"room on the right", {100, 50, 645, 605}, ScreenPoint{745, 50}},
        {"exactly room on the right", {0, 0, 1520, 600}, ScreenPoint{1520, 0}},
        {"room on the left only", {1200, 50, 645, 605}, ScreenPoint{800, 50}},
        {"no room either side: at the edge with more room", {300, 50, 1300, 605}, ScreenPoint{1520, 50}},
        {"the same on the left", {320, 50, 1300, 605}, ScreenPoint{0, 50}},
        {"low on the screen: raised to stay on it", {100, 900, 645, 100}, ScreenPoint{745, 780}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(BesideOwner(c.owner, 400, 300, screen), c.place);
    }
    EXPECT_EQ(BesideOwner({0, 0, 100, 100}, 2000, 300, screen), std::nullopt);  // wider than the screen
    // A second screen to the right, and a panel above: the free area's own edges count.
    EXPECT_EQ(BesideOwner({1950, 0, 600, 400}, 400, 300, {1920, 30, 1920, 1050}), (ScreenPoint{2550, 30}));
}

// The filter returns positions in the full list, in its order. "unit 1, s" matches within the
// brackets of the second label alone, and an empty filter keeps everything.
TEST(TextFilter, KeepsTheLabelsHoldingTheTypedTextIgnoringCase) {
    const std::vector<std::string> labels = {"unit1.hull (Unit 1, Hull HPs)", "unit1.shields (Unit 1, Shields)",
                                             "unit2.hull (Unit 2, Hull HPs)"};
    EXPECT_EQ(FilterLabels(labels, "HULL"), (std::vector<std::size_t>{0, 2}));
    EXPECT_EQ(FilterLabels(labels, "unit 1, s"), (std::vector<std::size_t>{1}));
    EXPECT_EQ(FilterLabels(labels, ""), (std::vector<std::size_t>{0, 1, 2}));
    EXPECT_TRUE(FilterLabels(labels, "reload").empty());
}

TEST(DialogPlacement, AWindowThatCanBeNarrowedOpensBesideAndStaysOnTheScreen) {
    const ScreenRect screen{0, 0, 1920, 1040};
    // Here a gap of 8 is kept: 100 + 500 + 8 = 608, and on the left 1300 - 8 - 836 = 456. In the
    // third case the left offers 692 and the right 712, so the right wins and the width shrinks to
    // 712. In the last neither side has 400, so the dialog sits at 1920 - 400 = 1520 and 1040 -
    // 608 = 432.
    const struct {
        const char* where;
        ScreenRect owner;
        ScreenRect expected;
    } kCases[] = {
        {"room on the right", {100, 50, 500, 400}, {608, 50, 836, 608}},
        {"room on the left only", {1300, 50, 600, 400}, {456, 50, 836, 608}},
        {"little room either side: the wider side, narrowed", {700, 50, 500, 400}, {1208, 50, 712, 608}},
        {"no room at all: the narrowest, on the screen", {0, 900, 1900, 400}, {1520, 432, 400, 608}},
    };
    for (const auto& c : kCases) {
        // The wanted size is 836 by 608, and 400 is the least width.
        const ScreenRect got = SizedBesideOwner(screen, c.owner, 836, 608, 400);
        // Compared as lists of four numbers, so that a failure prints both rectangles in full.
        EXPECT_EQ((std::vector<int>{got.left, got.top, got.width, got.height}),
                  (std::vector<int>{c.expected.left, c.expected.top, c.expected.width, c.expected.height}))
            << c.where;
    }
}

}  // namespace
}  // namespace calc
