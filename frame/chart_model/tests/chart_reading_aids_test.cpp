// SPDX-License-Identifier: GPL-3.0-or-later
// The chart's reading aids without a window: round tick steps, long times in
// words, numbers grouped and free of rounding noise, answer labels kept in the
// plot, off each other and off the curves, and long curves thinned for drawing
// without losing their outline.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include <string>
#include <vector>

#include "frame/chart_model/chart_number.h"
#include "frame/chart_model/chart_ticks.h"
#include "frame/chart_model/curve_thinning.h"
#include "frame/chart_model/duration_text.h"
#include "frame/chart_model/label_placement.h"

namespace calc {
namespace {

TEST(RoundTickSpacing, LandsOnOneTwoOrFiveTimesAPowerOfTen) {
    const struct {
        double from, to;
        int maxTicks;
        double interval;
        int decimals;
    } cases[] = {
        {0, 24, 8, 5, 0},                // the default range of a 20 s battle
        {5.55247, 7.76217, 6, 0.5, 1},   // after a zoom: never 5.55247 / 7.76217
        {0, 8.1e6, 6, 2e6, 0},           // a long battle
        {0, 10, 10, 1, 0},               // exactly ten steps of one
        {0, 10.0000001, 10, 2, 0},       // a hair more needs the next round step
        {0.001, 0.0025, 5, 0.0005, 4},   // small values get their decimals
        {-30, 30, 6, 10, 0},             // across zero
    };
    for (const auto& c : cases) {
        const TickSpacing spacing = RoundTickSpacing(c.from, c.to, c.maxTicks);
        EXPECT_DOUBLE_EQ(spacing.interval, c.interval) << c.from << " to " << c.to;
        EXPECT_EQ(spacing.decimals, c.decimals) << c.from << " to " << c.to;
    }
}

TEST(RoundTickSpacing, AnEmptyOrBrokenRangeGetsOne) {
    for (const auto& [from, to] : std::vector<std::pair<double, double>>{{1, 1}, {2, 1}, {0, HUGE_VAL}, {NAN, 1}}) {
        EXPECT_EQ(RoundTickSpacing(from, to, 8).interval, 1) << from << " to " << to;
    }
}

TEST(DurationInWords, SaysLongTimesInAUnitAPersonGrasps) {
    const struct {
        double seconds;
        const char* separator;
        const char* words;
    } cases[] = {
        {119, ".", ""},  // under two minutes the seconds say it
        {120, ".", "2 minutes"},
        {9000, ".", "2.5 hours"},
        {9000, ",", "2,5 hours"},
        {8.1e6, ".", "94 days"},
        {172799, ".", "48 hours"},  // just under two days
        {1e9, ".", "32 years"},
        {-8.1e6, ".", "-94 days"},
        {HUGE_VAL, ".", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DurationInWords(c.seconds, c.separator), c.words) << c.seconds;
    }
}

TEST(ChartNumbers, GroupLongWholePartsAndDropRoundingNoise) {
    const struct {
        const char* text;
        const char* grouped;
    } groups[] = {
        {"120000000", "120 000 000"}, {"-12345,5", "-12 345,5"}, {"12345.25", "12 345.25"},
        {"1234", "1234"},  // four digits read well as they are
        {"1E15", "1E15"},  {"INF", "INF"},
    };
    for (const auto& c : groups) {
        EXPECT_EQ(GroupDigits(c.text), c.grouped) << c.text;
    }
    EXPECT_EQ(ReadableNumber(24.9999999999994, "."), "25");
    EXPECT_EQ(ReadableNumber(0.1 + 0.2, ","), "0,3");
    EXPECT_EQ(ReadableNumber(1.0 / 3, ".", 6), "0.333333");
    EXPECT_EQ(ReadableNumber(123456789012.0, ".", 3), "123000000000");
    EXPECT_EQ(TickLabel(-0.0000001, 1, "."), "0");  // never "-0"
    EXPECT_EQ(TickLabel(1.2e8, 0, ","), "120 000 000");
    EXPECT_EQ(TickLabel(5.5000000001, 1, ","), "5,5");
}

class LabelPlacementTest : public ::testing::Test {
protected:
    const PictureRect area_{50, 20, 400, 300};
    const PicturePoint label_{150, 16};

    void ExpectInsideAndApart(const std::vector<PictureRect>& rects) const {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            EXPECT_TRUE(area_.Contains(rects[i])) << "label " << i << " leaves the plot";
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(rects[i].Intersects(rects[j])) << "labels " << j << " and " << i << " overlap";
            }
        }
    }
};

TEST_F(LabelPlacementTest, ALabelByTheRightEdgeTurnsLeftAndOneByTheLeftStaysInside) {
    const std::vector<PictureRect> rects = PlaceAnswerLabels({{440, 200}, {51, 100}}, {label_, label_}, area_, {});
    EXPECT_LT(rects[0].Right(), 440);  // left of its marker
    EXPECT_GE(rects[1].left, area_.left);
    ExpectInsideAndApart(rects);
}

TEST_F(LabelPlacementTest, MarkersCloseTogetherGetLabelsThatDoNotOverlap) {
    // A long battle: four answers within a few pixels of each other.
    const std::vector<PicturePoint> anchors{{300, 150}, {302, 152}, {304, 149}, {306, 151}};
    ExpectInsideAndApart(PlaceAnswerLabels(anchors, std::vector<PicturePoint>(4, label_), area_, {}));
}

TEST_F(LabelPlacementTest, MarkersAtTheTopEdgeStackDownward) {
    const std::vector<PicturePoint> anchors{{200, 21}, {200, 21}, {200, 21}};
    ExpectInsideAndApart(PlaceAnswerLabels(anchors, std::vector<PicturePoint>(3, label_), area_, {}));
}

// A marker on a rising step curve with a level line just above it: the label's
// first choice (above and right) would sit on both; it finds a free place.
TEST_F(LabelPlacementTest, ALabelHidesNoCurveWhereTheresRoom) {
    const std::vector<std::vector<PicturePoint>> curves = {
        {{50, 300}, {250, 300}, {250, 180}, {450, 180}},  // steps up through the marker
        {{50, 170}, {450, 170}},                          // a level just above it
    };
    const std::vector<PictureRect> rects = PlaceAnswerLabels({{250, 180}}, {label_}, area_, curves);
    EXPECT_EQ(CurveCrossings(rects[0], curves), 0);
    ExpectInsideAndApart(rects);
}

TEST(PointsToDraw, AShortCurveIsDrawnWhole) {
    const std::vector<ChartPoint> points{{0, 0}, {1, 5}, {2, 1}, {3, 4}};
    EXPECT_EQ(PointsToDraw(points, {0, 3}, 1), (std::vector<std::size_t>{0, 1, 2, 3}));
}

// A saw-tooth of 100000 points in 100 slices: at most four points a slice, the
// ends kept, and each slice's highest and lowest value still drawn.
TEST(PointsToDraw, ALongCurveKeepsItsOutlineInEachSlice) {
    std::vector<ChartPoint> points;
    for (int i = 0; i < 100000; ++i) {
        points.push_back({i * 0.001, static_cast<double>((i * 7919) % 1000)});
    }
    const std::vector<std::size_t> kept = PointsToDraw(points, {0, 100}, 100);
    ASSERT_LE(kept.size(), 400u);
    EXPECT_TRUE(std::is_sorted(kept.begin(), kept.end()));
    EXPECT_EQ(kept.front(), 0u);
    EXPECT_EQ(kept.back(), points.size() - 1);
    for (int slice = 0; slice < 100; ++slice) {
        const auto inSlice = [&](std::size_t i) { return static_cast<int>(points[i].x) == slice; };
        double low = HUGE_VAL, high = -HUGE_VAL, keptLow = HUGE_VAL, keptHigh = -HUGE_VAL;
        for (std::size_t i = 0; i < points.size(); ++i) {
            if (inSlice(i)) {
                low = std::min(low, points[i].y);
                high = std::max(high, points[i].y);
            }
        }
        for (const std::size_t i : kept) {
            if (inSlice(i)) {
                keptLow = std::min(keptLow, points[i].y);
                keptHigh = std::max(keptHigh, points[i].y);
            }
        }
        EXPECT_EQ(keptLow, low) << "slice " << slice;
        EXPECT_EQ(keptHigh, high) << "slice " << slice;
    }
}

}  // namespace
}  // namespace calc
