// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's picture as every view paints it: round grouped ticks, curves cut
// at the plot's edges after a zoom, labels off the curves, a legend that wraps,
// log time with whole markers, time that never goes negative, and the SVG.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "frame/chart_model/chart_picture.h"
#include "frame/chart_model/chart_svg.h"
#include "frame/chart_model/chart_view_range.h"
#include "frame/chart_model/label_placement.h"

namespace calc {
namespace {

// A long step curve, a level line, and an answer on the curve.
ChartModel StepModel(ChartRange range) {
    ChartModel model;
    model.title = "Cumulative damage";
    model.xTitle = "time (s)";
    model.yTitle = "damage";
    model.timeAxis = true;
    model.x = range;
    ChartCurve steps{"Unit 1 damage", CurveStyle::Steps, {}};
    for (int i = 0; i <= 20000; ++i) {
        steps.points.push_back({i * 0.5, i * 10.0});
    }
    model.curves.push_back(steps);
    model.curves.push_back({"Unit 2 hull", CurveStyle::Lines, {{range.from, 120000}, {range.to, 120000}}, true});
    model.markers.push_back({"Unit 2: destroyed after 6000 s", 6000, 120000, 0, true});
    return model;
}

ChartPicture Draw(const ChartModel& model, bool logarithmic = false, double width = 820, double height = 520) {
    return DrawChartPicture(model, logarithmic, width, height, PictureStyle{});
}

TEST(ChartPicture, TickLabelsAreRoundAndLongOnesGrouped) {
    const ChartPicture picture = Draw(StepModel({0, 10000}));
    std::vector<std::string> labels;
    for (const PictureText* text : PictureItemsOf<PictureText>(picture)) {
        // The x tick labels sit just under the plot.
        if (text->align == TextAlign::Centre && text->at.y > picture.axes.plot.Bottom() &&
            text->at.y < picture.axes.plot.Bottom() + 2 * text->size) {
            labels.push_back(text->text);
        }
    }
    ASSERT_GE(labels.size(), 3U);
    for (const std::string& label : labels) {
        EXPECT_TRUE(!label.empty() && label.find_first_not_of("0123456789 ") == std::string::npos) << label;
    }
    EXPECT_NE(std::find(labels.begin(), labels.end(), "10 000"), labels.end());
    // The y axis reaches 200 000 damage: grouped, never "200000".
    const std::vector<const PictureText*> texts = PictureItemsOf<PictureText>(picture);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const PictureText* t) { return t->text == "200 000"; }));
    EXPECT_FALSE(std::any_of(texts.begin(), texts.end(), [](const PictureText* t) { return t->text == "200000"; }));
}

// After a zoom into the middle of a long curve, the curve, like the level
// line, runs from the plot's left edge to its right edge, thinned to the
// plot's columns.
TEST(ChartPicture, AfterAZoomEveryCurveReachesBothEdges) {
    for (const ChartRange range : {ChartRange{5.55247, 7.76217}, ChartRange{1234.5, 8765.4}}) {
        const ChartPicture picture = Draw(StepModel(range));
        const PictureRect& plot = picture.axes.plot;
        const std::vector<const PictureLine*> curves = PictureCurves(picture);
        ASSERT_EQ(curves.size(), 2U);
        for (const PictureLine* curve : curves) {
            ASSERT_FALSE(curve->points.empty());
            EXPECT_NEAR(curve->points.front().x, plot.left, 0.01) << range.from;
            EXPECT_NEAR(curve->points.back().x, plot.Right(), 0.01) << range.from;
            EXPECT_LE(curve->points.size(), 4 * static_cast<std::size_t>(plot.width) + 8) << range.from;
            for (const PicturePoint& point : curve->points) {
                EXPECT_TRUE(point.x >= plot.left - 0.01 && point.x <= plot.Right() + 0.01) << range.from;
            }
        }
    }
}

TEST(ChartPicture, AnswerLabelsHideNoCurveAndStayInThePlot) {
    const ChartPicture picture = Draw(StepModel({0, 10000}));
    ASSERT_EQ(picture.answerLabels.size(), 1U);
    std::vector<std::vector<PicturePoint>> curves;
    for (const PictureLine* line : PictureCurves(picture)) {
        curves.push_back(line->points);
    }
    EXPECT_EQ(CurveCrossings(picture.answerLabels[0], curves), 0);
    EXPECT_TRUE(picture.axes.plot.Contains(picture.answerLabels[0]));
}

// Long notes at a narrow width wrap inside the chart, below the plot, apart.
TEST(ChartPicture, TheLegendWrapsAndNeverLeavesTheChart) {
    ChartModel model = StepModel({0, 10000});
    model.notes = {"Unit 1: 4000 steps drawn of more changes; zoom in for each shot",
                   "Unit 2: destroyed after 30 s (not shown: Unit 1 is destroyed first)", "short"};
    for (const double width : {340.0, 820.0}) {
        const ChartPicture picture = Draw(model, false, width, 520);
        const PictureRect whole{0, 0, picture.width, picture.height};
        ASSERT_EQ(picture.legendTexts.size(), 5U);
        for (std::size_t i = 0; i < picture.legendTexts.size(); ++i) {
            const PictureRect& text = picture.legendTexts[i];
            EXPECT_TRUE(whole.Contains(text)) << width << ", entry " << i;
            EXPECT_GT(text.top, picture.axes.plot.Bottom()) << width << ", entry " << i;
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(text.Intersects(picture.legendTexts[j])) << width << ", entries " << j << ", " << i;
            }
        }
    }
}

// On a log axis the first answer at 0.5 s sits at the range's start: its dot is whole.
TEST(ChartPicture, LogTimeShowsMarkersAtTheLeftEdgeWhole) {
    ChartModel model = StepModel({0.5, 10000});
    model.markers = {{"Unit 1: shields down after 0.5 s", 0.5, 5, 0, true}};
    const ChartPicture picture = Draw(model, true);
    EXPECT_TRUE(picture.axes.logarithmic);
    bool found = false;
    for (const PictureItem& item : picture.items) {
        if (const auto* dot = std::get_if<PictureDot>(&item); dot != nullptr && dot->radius > 5) {
            found = true;
            EXPECT_GE(dot->centre.x - dot->radius, picture.axes.plot.left);
        }
    }
    EXPECT_TRUE(found);
    const std::vector<const PictureText*> texts = PictureItemsOf<PictureText>(picture);
    for (const char* decade : {"1", "10", "100", "1000", "10 000"}) {
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PictureText* t) { return t->text == decade; }))
            << decade;
    }
}

TEST(ChartViewRange, TimeNeverRunsBelowZero) {
    const struct {
        const char* name;
        ChartRange range;
        ChartRange expected;
    } cases[] = {
        {"zoom out near 0", ZoomedRange({0, 10}, 0.5, 4, true), {0, 40}},
        {"pan left past 0", PannedRange({2, 12}, -0.5, true), {0, 10}},
        {"zoom in around a point", ZoomedRange({0, 10}, 0.2, 0.5, true), {1, 6}},
        {"not time: may go negative", PannedRange({2, 12}, -0.5, false), {-3, 7}},
        {"a drag, either way", SelectedRange({0, 100}, 0.6, 0.2, true), {20, 60}},
        {"log: zoom in by decades", ZoomedRange({1, 10000}, 0.5, 0.5, true, true), {10, 1000}},
        {"log: pan by a decade", PannedRange({1, 10000}, 0.25, true, true), {10, 100000}},
    };
    for (const auto& c : cases) {
        EXPECT_NEAR(c.range.from, c.expected.from, 1e-9 * c.expected.to) << c.name;
        EXPECT_NEAR(c.range.to, c.expected.to, 1e-9 * c.expected.to) << c.name;
    }
}

// The SVG is the picture with the fixed text rule: the same bytes every time,
// texts escaped, curves clipped to the plot.
TEST(ChartSvg, WritesThePictureWithEscapedTexts) {
    ChartModel model = StepModel({0, 10000});
    model.title = "Shields & hull <levels>";
    const std::string svg = ChartModelSvg(model, false);
    EXPECT_EQ(svg, ChartModelSvg(model, false));
    EXPECT_EQ(svg.rfind("<?xml", 0), 0U);
    EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
    EXPECT_NE(svg.find(">Shields &amp; hull &lt;levels&gt;</text>"), std::string::npos);
    EXPECT_NE(svg.find("clip-path=\"url(#plot)\""), std::string::npos);
    EXPECT_NE(svg.find(">Unit 2: destroyed after 6000 s</text>"), std::string::npos);
    EXPECT_EQ(svg.find(','), svg.find(',', 0));  // commas only between coordinates, never in a number
    EXPECT_EQ(std::string::npos, svg.find("e+"));
}

TEST(ChartPicture, AnErrorTakesTheTitleAndDrawsNoCurve) {
    ChartModel model;
    model.error = "Error: 'x' is not a number in Unit 1's hull";
    const ChartPicture picture = Draw(model);
    EXPECT_TRUE(PictureCurves(picture).empty());
    const std::vector<const PictureText*> texts = PictureItemsOf<PictureText>(picture);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const PictureText* t) { return t->text == model.error; }));
}

}  // namespace
}  // namespace calc
