// SPDX-License-Identifier: GPL-3.0-or-later
// A chart window's state as every view shares it: what keys, the wheel and a
// drag do to the range, the toggles, hovering, where exports go and how they
// are written, the actions' keys, and where the window opens.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "frame/chart_model/chart_view_state.h"
#include "frame/testing/temp_folder.h"
#include "frame/testing/test_form.h"

namespace calc {
namespace {

// One step curve over time, 0..100 s unless asked otherwise; it counts its builds.
struct CountingChart {
    // Goes up by one in each call of the build function, so a test can compare it before and after
    // a step to show that nothing was rebuilt.
    int builds = 0;
    // A copy of the latest request, which lets tests check what the state asked for, including
    // that no range was given at all.
    ChartRequest last;

    // The build function captures this object by pointer, so the CountingChart must outlive every
    // ChartViewState made from the definition.
    ChartDefinition Definition() {
        ChartDefinition definition;
        definition.windowTitle = "Test chart";
        definition.offersLogarithmicX = true;
        definition.alternateView = "Per weapon";
        definition.build = [this](const TForm& form, const ChartRequest& request) {
            ++builds;
            last = request;
            ChartModel model;
            // Taking the title from a form field makes a recalculation visible: change the field,
            // and the next build carries the new text.
            model.title = form.Field("weapon.damage").Text();
            model.xTitle = "time (s)";
            model.yTitle = "damage";
            model.timeAxis = true;
            // A request without a range gets the default. It starts at 0.1 on a logarithmic axis,
            // because zero has no logarithm.
            model.x = request.x.value_or(ChartRange{request.logarithmic ? 0.1 : 0, 100});
            model.curves.push_back({"Unit 1 damage", CurveStyle::Steps, {{0, 0}, {50, 500}, {100, 1000}}});
            return model;
        };
        return definition;
    }
};

// The state is constructed from the chart and the form, and members are initialised in declaration
// order, so it has to stay declared last.
class ChartViewStateTest : public ::testing::Test {
protected:
    // The export test relies on the width of 820, which it expects to find in the written file.
    ChartViewStateTest() : state(chart.Definition(), form) { state.SetSize(820, 520); }

    // Uses the axes as they are at the time of the call. After a zoom the same x gives another
    // pixel, so tests call it again instead of keeping an old result, unless the old pixel is what
    // they need.
    double Column(double x) const { return XPixelOf(state.Picture().axes, x); }

    testkit::TestForm form;
    CountingChart chart;
    ChartViewState state;
};

// The steps run on one state, each starting from the range the last one left. A pan moves by a
// tenth of the span, and zooming halves or doubles the span around its middle. Doubling 0 to 100
// would give -50 to 150, which is slid up to 0 to 200.
TEST_F(ChartViewStateTest, KeysPanAndZoomWithoutNegativeTimeAndHomeResets) {
    const struct {
        ChartAction action;
        double from, to;
    } kSteps[] = {
        {ChartAction::PanRight, 10, 110},
        {ChartAction::PanLeft, 0, 100},
        {ChartAction::PanLeft, 0, 100},  // time starts at 0: the range slides, never below
        {ChartAction::ZoomIn, 25, 75},
        {ChartAction::ZoomOut, 0, 100},
        {ChartAction::ZoomOut, 0, 200},
    };
    for (const auto& step : kSteps) {
        // True means the action was handled, not that the range changed: the second pan to the
        // left returns true although it stays at 0 to 100.
        EXPECT_TRUE(state.Do(step.action));
        EXPECT_DOUBLE_EQ(state.Model().x.from, step.from);
        EXPECT_DOUBLE_EQ(state.Model().x.to, step.to);
    }
    EXPECT_EQ(state.Summary(), "0: time (s) from 0 to 200");  // the title is the damage field's text
    EXPECT_TRUE(state.Do(ChartAction::ResetZoom));
    // Resetting asks for no range rather than for 0 to 100, so the chart picks its own default
    // again.
    EXPECT_FALSE(chart.last.x.has_value());
    EXPECT_FALSE(state.Do(ChartAction::ExportPng));  // the view's own
    EXPECT_FALSE(state.Do(ChartAction::Close));
}

TEST_F(ChartViewStateTest, TogglesReachTheChartAndSurviveARecalculation) {
    state.Do(ChartAction::Logarithmic);
    state.Do(ChartAction::Alternate);
    EXPECT_TRUE(chart.last.logarithmic);
    EXPECT_TRUE(chart.last.alternate);
    EXPECT_TRUE(state.Picture().axes.logarithmic);
    EXPECT_EQ(state.Summary(), "0: time (s) from 0.1 to 100, logarithmic");
    // Zooming first gives the request a range, so the check after the recalculation can show that
    // it was dropped.
    state.Do(ChartAction::ZoomIn);
    form.Field("weapon.damage").SetText("7");
    state.Recalculated();
    EXPECT_EQ(state.Model().title, "7");
    EXPECT_FALSE(chart.last.x.has_value());  // the new chart at its default range
    EXPECT_TRUE(chart.last.logarithmic);
    const int builds = chart.builds;
    state.SetLogarithmic(true);  // already on: nothing to build
    EXPECT_EQ(chart.builds, builds);
    // The action flips the toggle, while SetLogarithmic sets a given value, so here it switches
    // the logarithmic axis off.
    state.Do(ChartAction::Logarithmic);
    EXPECT_FALSE(chart.last.logarithmic);
}

TEST_F(ChartViewStateTest, ADragZoomsToTheColumnsItSpansAndAClickDoesNot) {
    state.BeginDrag(Column(20));
    state.DragTo(Column(40));
    // ASSERT ends the test here when there is no band, as the next line dereferences the optional.
    ASSERT_TRUE(state.DragBand().has_value());
    EXPECT_DOUBLE_EQ(state.DragBand()->first, Column(20));
    state.EndDrag(Column(60));
    EXPECT_FALSE(state.DragBand().has_value());
    // The values went to pixels and back, so they are compared within a tolerance and not exactly.
    EXPECT_NEAR(state.Model().x.from, 20, 1e-9);
    EXPECT_NEAR(state.Model().x.to, 60, 1e-9);

    // A copy, because a reference into the model would follow later changes and the comparisons
    // below would prove nothing.
    const ChartRange before = state.Model().x;
    state.BeginDrag(Column(30));
    state.EndDrag(Column(30) + 2);  // a click
    EXPECT_EQ(state.Model().x.from, before.from);
    EXPECT_EQ(state.Model().x.to, before.to);
    state.EndDrag(Column(50));  // no drag started: nothing
    EXPECT_EQ(state.Model().x.to, before.to);
}

// On an axis from 0.1 to 100, the values 1 and 10 lie at one third and two thirds of the width.
// Reading those pixels linearly would give about 33.4 and 66.7, so this fails if the drag ignores
// the logarithmic scale.
TEST_F(ChartViewStateTest, ADragOnLogarithmicTimeZoomsToTheValuesUnderThePointer) {
    state.SetLogarithmic(true);
    state.BeginDrag(Column(1));
    state.EndDrag(Column(10));
    EXPECT_NEAR(state.Model().x.from, 1, 1e-9);
    EXPECT_NEAR(state.Model().x.to, 10, 1e-9);
}

TEST_F(ChartViewStateTest, TheWheelZoomsAroundThePointer) {
    // The pixel is kept from before the zoom, since the value under this same pixel is what should
    // stay at 80.
    const double at = Column(80);
    state.Wheel(at, true);
    EXPECT_LT(state.Model().x.to - state.Model().x.from, 100);
    // Within two pixels: the plot's edge moves a little as its tick labels change.
    const PictureAxes& axes = state.Picture().axes;
    // The tolerance is two pixels turned into axis units. With a span of 70 on a plot 700 pixels
    // wide it would be 0.2.
    EXPECT_NEAR(XValueAt(axes, at), 80, 2 * (axes.x.to - axes.x.from) / axes.plot.width);
    state.Wheel(at, false);
    // Only the span is compared: one step in and one step out must cancel each other.
    EXPECT_NEAR(state.Model().x.to - state.Model().x.from, 100, 1e-9);
}

TEST_F(ChartViewStateTest, HoverNamesTheCurveNearThePointerAndItsValue) {
    const PictureAxes& axes = state.Picture().axes;
    // Pixel rows grow downwards, so the height of the value 500 within the y range is subtracted
    // from the plot's bottom edge.
    const double y500 = axes.plot.Bottom() - (500 - axes.y.from) / (axes.y.to - axes.y.from) * axes.plot.height;
    // At x 60 the step curve still holds the value it took at 50, so the text names that point and
    // not the pointer's own time. Three pixels off the curve still counts as near, forty does not.
    EXPECT_EQ(state.HoverText({Column(60), y500 + 3}), "Unit 1 damage\ndamage: 500\ntime (s): 50");
    EXPECT_EQ(state.HoverText({Column(60), y500 + 40}), "");  // away from the curve
    EXPECT_EQ(state.HoverText({1, 1}), "");                   // outside the plot
}

// The folder of the last export wins over the document's folder, while the name still comes from
// the document, or from the program when there is none. Only the last ending is removed, so
// big.unit.battleset gives big.unit-chart. Both slashes and backslashes separate folders.
TEST_F(ChartViewStateTest, ExportsProposeTheDocumentsNameThenTheLastFolder) {
    const struct {
        ChartFileType type;
        const char* document;
        const char* exportedBefore;  // null: none yet
        const char* proposed;
    } kCases[] = {
        {ChartFileType::Png, "", nullptr, "testcalc-chart.png"},
        {ChartFileType::Svg, "/home/me/sets/unit.testset", nullptr, "/home/me/sets/unit-chart.svg"},
        {ChartFileType::Csv, "/home/me/sets/unit.testset", "/tmp/pictures/d.png", "/tmp/pictures/unit-chart.csv"},
        {ChartFileType::Png, "C:\\sets\\big.unit.battleset", nullptr, "C:\\sets\\big.unit-chart.png"},
        {ChartFileType::Png, "", "D:\\out\\x.png", "D:\\out\\testcalc-chart.png"},
        {ChartFileType::Png, "/u.testset", nullptr, "/u-chart.png"},
    };
    for (const auto& c : kCases) {
        // Each case needs a new state, because an export reported in one case would otherwise set
        // the folder for the next.
        ChartViewState fresh(chart.Definition(), form);
        if (c.exportedBefore != nullptr) {
            fresh.Exported(c.exportedBefore);
        }
        EXPECT_EQ(fresh.SuggestedExportPath(c.type, c.document, "testcalc"), c.proposed) << c.document;
    }
    // An ending is added only when the right one is missing, whatever its case. Another type's
    // ending is kept as part of the name.
    EXPECT_EQ(WithChartEnding("c", ChartFileType::Png), "c.png");
    EXPECT_EQ(WithChartEnding("c.PNG", ChartFileType::Png), "c.PNG");
    EXPECT_EQ(WithChartEnding("c.svg", ChartFileType::Csv), "c.svg.csv");
}

TEST_F(ChartViewStateTest, ExportWritesTheChartAsShownAndNamesAFileItCannotWrite) {
    testkit::TempFolder folder;
    state.Do(ChartAction::ZoomIn);
    // Stands in for the PNG encoder. std::to_string writes a double with six decimals, hence
    // 820.000000 in the file.
    const auto png = [](const ChartPicture& picture) { return "PNG " + std::to_string(picture.width); };
    EXPECT_EQ(state.Export(folder.Path("c.png"), png), "");
    EXPECT_EQ(testkit::TempFolder::Read(folder.Path("c.png")), "PNG 820.000000");
    EXPECT_EQ(state.Export(folder.Path("c.csv"), png), "");
    EXPECT_EQ(testkit::TempFolder::Read(folder.Path("c.csv")), ChartCsv(state.Model()));
    EXPECT_EQ(state.Export(folder.Path("c.svg"), png), "");
    EXPECT_TRUE(testkit::TempFolder::Read(folder.Path("c.svg")).starts_with("<?xml"));

    // An encoder that returns an empty string has failed, and the error must name the file.
    const std::string failed = state.Export(folder.Path("d.png"), [](const ChartPicture&) { return std::string(); });
    EXPECT_NE(failed.find("d.png"), std::string::npos) << failed;
    const std::string missing = state.Export(folder.Path("no/such/c.csv"), png);
    EXPECT_NE(missing.find("no/such/c.csv"), std::string::npos) << missing;
}

TEST(ChartActions, TheToolBarOffersWhatTheChartHasAndNoKeyDoesTwoThings) {
    ChartDefinition plain;
    ChartDefinition both;
    both.offersLogarithmicX = true;
    both.alternateView = "Per weapon";
    const auto toolBar = [](const ChartDefinition& definition) {
        std::vector<std::string> shown;
        std::set<std::string> keys;
        for (const ChartActionEntry& entry : ChartActions(definition)) {
            // Entries without a text have keys but no place on the tool bar, so their keys still
            // take part in the duplicate check below.
            if (!entry.text.empty()) {
                shown.push_back(entry.text + " " + entry.keys.front().Text());
            }
            for (const Shortcut& key : entry.keys) {
                // The insertion reports false for a key that is already in the set, which means
                // two actions share it.
                EXPECT_TRUE(keys.insert(key.Text()).second) << key.Text();
            }
        }
        return shown;
    };
    EXPECT_EQ(toolBar(plain), (std::vector<std::string>{"Export PNG... Ctrl+E", "Export SVG... Ctrl+Shift+E",
                                                         "Export CSV... Ctrl+Shift+D", "Reset zoom Home"}));
    EXPECT_EQ(toolBar(both),
              (std::vector<std::string>{"Export PNG... Ctrl+E", "Export SVG... Ctrl+Shift+E", "Export CSV... Ctrl+Shift+D",
                                        "Logarithmic time Ctrl+L", "Per weapon Ctrl+P", "Reset zoom Home"}));
}

TEST(ChartActions, KeysFindTheirActions) {
    ChartDefinition definition;
    // Only the logarithmic axis is offered, so Ctrl+L finds an action while Ctrl+P finds none.
    definition.offersLogarithmicX = true;
    const std::vector<ChartActionEntry> actions = ChartActions(definition);
    const struct {
        Shortcut key;
        std::optional<ChartAction> action;
    } kCases[] = {
        {KeyShortcut(ShortcutKey::Left), ChartAction::PanLeft},
        {KeyShortcut(ShortcutKey::Plus), ChartAction::ZoomIn},
        {KeyShortcut(ShortcutKey::Minus), ChartAction::ZoomOut},
        {KeyShortcut(ShortcutKey::Escape), ChartAction::Close},
        {KeyShortcut(ShortcutKey::Plus, true), std::nullopt},  // Ctrl changes the key
        {Ctrl('L'), ChartAction::Logarithmic},
        {Ctrl('P'), std::nullopt},  // no second view here
        {Ctrl('W'), ChartAction::Close},
        {Ctrl('E', true), ChartAction::ExportSvg},
        {{.letter = 'E'}, std::nullopt},  // a letter alone is typing
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(ActionOfKey(actions, c.key), c.action) << c.key.Text();
    }
}

}  // namespace
}  // namespace calc
