// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window beside the real main window: it opens once, redraws after a
// calculation, exports its data with the window's separator and follows the
// palette; it reads at a glance (colours, legend, labels, ticks) and works from
// the keyboard.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPalette>
#include <QTest>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>
#include <variant>
#include <utility>
#include <vector>
#include <string>

#include "battle/chart/battle_chart.h"
#include "frame/window/chart_window.h"
#include "frame/window/main_window.h"
#include "battle/unit1.h"
#include "frame/testing/temp_folder.h"
#include "frame/chart_model/chart_palette.h"
#include "frame/chart_model/chart_picture.h"
#include "frame/window/chart_canvas.h"

namespace calc::battle {
namespace {

// Drives the real main window and its chart window together, and checks the chart through its
// model, its painted picture and its exported files. The fixture fills in a battle in which Unit 1
// falls at 20 s and Unit 2 would fall at 30 s. Tests then change fields, open the chart and send
// keys or redraw requests. The model holds what is to be drawn and the picture what was drawn;
// several tests pair the two by index, so both must keep the same order.
class ChartWindowTest : public ::testing::Test {
protected:
    ChartWindowTest() : program_{{"battlecalc", [] { return std::make_unique<TForm1>(); }, "Battle Calculator"}, BattleChart()} {
        const std::pair<const char*, const char*> texts[] = {
            {"unit1.weapon1.damage", "100"}, {"unit1.weapon1.reload", "10"}, {"unit1.weapon1.hit_chance", "1"},
            {"unit1.hull", "150"},           {"unit1.shields", "50"},        {"unit2.weapon1.damage", "50"},
            {"unit2.weapon1.reload", "5"},   {"unit2.weapon1.hit_chance", "1"}, {"unit2.hull", "200"},
            {"unit2.shields", "100"},
        };
        for (const auto& [key, text] : texts) {
            form_.Field(key).SetText(text);
        }
        // The callback does nothing, so whatever the window reports through it is dropped and
        // cannot hold up a test.
        window_ = std::make_unique<CalculatorMainWindow>(program_, form_, [](QWidget*, const QString&, const QString&) {});
        window_->Calculator().Render();
    }

    // Changes only the fields named and keeps the rest, so successive calls add up. It renders the
    // texts but does not press the button.
    void Set(const std::vector<std::pair<const char*, const char*>>& texts) {
        for (const auto& [key, text] : texts) {
            form_.Field(key).SetText(text);
        }
        window_->Calculator().Render();
    }

    // Opens the chart through the program's provider, as the application does, and finds it among
    // the main window's children. The chart must therefore be parented to that window.
    ChartWindow& OpenChart() {
        program_.chart->Show(*window_);
        auto* chart = window_->findChild<ChartWindow*>();
        EXPECT_NE(chart, nullptr);
        return *chart;
    }

    // Each call overwrites the same file in the temporary folder and returns its whole content.
    std::string Csv(ChartWindow& chart) {
        const std::string path = folder_.Path("chart.csv");
        EXPECT_EQ(chart.Export(path), "");
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    // Members are destroyed in reverse order, so the window goes before the form and the program
    // it was built with. Moving it above them would leave it referring to destroyed objects.
    testkit::TempFolder folder_;
    Program program_;
    TForm1 form_;
    std::unique_ptr<CalculatorMainWindow> window_;
};

TEST_F(ChartWindowTest, OpensOnceAndRedrawsAfterACalculation) {
    ChartWindow& chart = OpenChart();
    EXPECT_EQ(&OpenChart(), &chart);  // a second Ctrl+G raises the same window
    // The default range ends a fifth beyond the destruction that ends the battle: 1.2 times 20 is
    // 24.
    EXPECT_EQ(chart.Model().x.to, 1.2 * 20);
    // At 25 a shot, Unit 1's 200 needs eight shots instead of four, so Unit 2, destroyed at 30 s,
    // now falls first.
    form_.Field("unit2.weapon1.damage").SetText("25");
    window_->Calculator().Render();
    window_->Calculator().Press("Button1");  // Unit 1 now outlives Unit 2, destroyed at 30 s
    EXPECT_EQ(chart.Model().x.to, 1.2 * 30);
}

TEST_F(ChartWindowTest, CsvHoldsPointsMarkersAndNotesWithTheWindowsSeparator) {
    // The decimal comma is why the columns expected below are split by semicolons.
    form_.Settings().decimalSeparator = ",";
    ChartWindow& chart = OpenChart();
    const std::string csv = Csv(chart);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "series;time (s);cumulative damage");
    EXPECT_NE(csv.find("Unit 1: shields down after 0,5 s;0,5;50\n"), std::string::npos) << csv;
    // The point before each jump, so a spreadsheet's line chart draws a step, not a slope.
    EXPECT_NE(csv.find("Unit 2 damage to Unit 1;20;150\nUnit 2 damage to Unit 1;20;200\n"), std::string::npos) << csv;
    // 30 s lies beyond the range's end at 24, so this answer is a note rather than a marker, and
    // its time and damage columns stay empty.
    EXPECT_NE(csv.find("Unit 2: destroyed after 30 s (not shown: Unit 1 is destroyed first);;\n"), std::string::npos)
        << csv;
}

TEST_F(ChartWindowTest, ABadFieldShowsTheButtonsErrorInsteadOfCurves) {
    form_.Field("unit1.hull").SetText("x");
    ChartWindow& chart = OpenChart();
    // The message must quote the bad text itself, so that the user can find the field.
    EXPECT_NE(chart.Model().error.find("'x'"), std::string::npos) << chart.Model().error;
    EXPECT_TRUE(chart.Model().curves.empty());
}

TEST_F(ChartWindowTest, FollowsALightOrDarkPalette) {
    ChartWindow& chart = OpenChart();
    EXPECT_FALSE(IsDarkColour(chart.Canvas()->Picture().background));
    QPalette dark = chart.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    chart.setPalette(dark);
    // The picture is fetched again after the palette change, so this looks at the repainted
    // background and not at the earlier one.
    EXPECT_TRUE(IsDarkColour(chart.Canvas()->Picture().background));
}

// The answer dots (curves of one point get smaller ones), in painting order.
std::vector<const PictureDot*> Markers(const ChartPicture& picture) {
    std::vector<const PictureDot*> markers = PictureItemsOf<PictureDot>(picture);
    // Erasing keeps the order of the remaining dots, so dot i still belongs to marker i of the
    // model. The pointers lead into the picture and are good only while it exists.
    std::erase_if(markers, [](const PictureDot* dot) { return dot->radius <= 4; });
    return markers;
}

TEST_F(ChartWindowTest, EveryCurveHasItsOwnColourAndEachMarkerThatOfItsCurve) {
    ChartWindow& chart = OpenChart();
    const ChartPicture& picture = chart.Canvas()->Picture();
    const std::vector<const PictureLine*> curves = PictureCurves(picture);
    // The counts must agree before curves and names are paired by index below.
    ASSERT_EQ(curves.size(), chart.Model().curves.size());
    for (std::size_t i = 0; i < curves.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_NE(curves[i]->colour, curves[j]->colour) << chart.Model().curves[i].name << " and "
                                                            << chart.Model().curves[j].name;
        }
    }
    const std::vector<const PictureDot*> markers = Markers(picture);
    ASSERT_EQ(markers.size(), chart.Model().markers.size());
    for (std::size_t i = 0; i < markers.size(); ++i) {
        const std::size_t curve = chart.Model().markers[i].curve;
        // Stops before a bad curve index could be used to read past the end of the list.
        ASSERT_LT(curve, curves.size());
        EXPECT_EQ(markers[i]->colour, curves[curve]->colour) << chart.Model().markers[i].label;
    }
}

// Every colour of the palette apart from the others and from the background, light and dark.
TEST(ChartPalette, ColoursStayDistinctAndVisibleInBothThemes) {
    for (const Rgb background : {RgbOf(0xFFFFFF), RgbOf(0x232629)}) {
        std::vector<Rgb> colours;
        for (std::size_t i = 0; i < kSeriesColours; ++i) {
            colours.push_back(SeriesColour(i, background));
            EXPECT_GE(ContrastRatio(colours.back(), background), 3) << "dark " << IsDarkColour(background) << ", colour " << i;
            for (std::size_t j = 0; j < i; ++j) {
                // Adds up the differences of the three channels. Two colours that differ by 20 in
                // each of them reach exactly 60 and just pass.
                const int distance = std::abs(colours[i].red - colours[j].red) +
                                     std::abs(colours[i].green - colours[j].green) +
                                     std::abs(colours[i].blue - colours[j].blue);
                EXPECT_GE(distance, 60) << "dark " << IsDarkColour(background) << ", colours " << j << " and " << i;
            }
        }
    }
}

TEST_F(ChartWindowTest, ATimeTheWindowDoesNotShowHasAHollowMarkerAndTheDestroyedUnitStopsFiring) {
    // Unit 1 now has 125 + 50 = 175, which takes seven shots of 25. The default range ends at 1.2
    // times 30, or 36, so the hidden answer at 35 s is still inside it and gets a marker.
    Set({{"unit2.weapon1.damage", "25"}, {"unit1.hull", "125"}});  // Unit 2 falls at 30 s; Unit 1 would at 35 s
    ChartWindow& chart = OpenChart();
    const ChartModel& model = chart.Model();
    const auto hollow = std::find_if(model.markers.begin(), model.markers.end(),
                                     [](const ChartMarker& marker) { return !marker.filled; });
    ASSERT_NE(hollow, model.markers.end());
    EXPECT_EQ(hollow->label, "Unit 1: destroyed after 35 s (not shown: Unit 2 is destroyed first)");
    // The hollow marker's position in the model picks the dot drawn for it.
    const PictureDot* drawn = Markers(chart.Canvas()->Picture()).at(static_cast<std::size_t>(hollow - model.markers.begin()));
    EXPECT_FALSE(drawn->filled);
    EXPECT_EQ(model.curves.at(1).name, "Unit 2 damage to Unit 1");
    // Curve 1 is Unit 2's damage, which must end at the moment Unit 2 is destroyed.
    EXPECT_EQ(model.curves.at(1).points.back().x, 30);
    EXPECT_GT(model.curves.at(0).points.back().x, 30);  // Unit 1 fires on to the end of the range
}

// Legend texts whole inside the chart; answer labels inside the plot (clear of
// the axis labels), clear of each other and of the curves.
TEST_F(ChartWindowTest, LegendAndAnswerLabelsAreNeverCutNorOverlap) {
    // The cases run in order on one form. The third sets no texts, so it draws the second one's
    // long battle again on a logarithmic axis; reordering them would change what it tests.
    const struct {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        bool logarithmic;
    } cases[] = {
        {"short battle", {}, false},
        {"long battle", {{"unit1.hull", "1e8"}, {"unit1.shields", "5e7"}, {"unit2.hull", "1e8"}, {"unit2.shields", "1e7"}},
         false},
        {"long battle, log time", {}, true},
    };
    ChartWindow& chart = OpenChart();
    chart.resize(820, 560);
    for (const auto& c : cases) {
        Set(c.texts);
        chart.Redraw({std::nullopt, c.logarithmic, false});
        // Lets Qt handle the pending resize and paint events before the picture is measured.
        QApplication::processEvents();
        const ChartPicture& picture = chart.Canvas()->Picture();
        const PictureRect whole{0, 0, picture.width, picture.height};
        for (const PictureRect& text : picture.legendTexts) {
            EXPECT_TRUE(whole.Contains(text)) << c.name;
        }
        // Each marker needs a label. Without this check, dropping a crowded label would pass the
        // overlap test.
        EXPECT_EQ(picture.answerLabels.size(), chart.Model().markers.size()) << c.name;
        for (std::size_t i = 0; i < picture.answerLabels.size(); ++i) {
            const PictureRect& label = picture.answerLabels[i];
            EXPECT_TRUE(picture.axes.plot.Contains(label)) << c.name << ", label " << i;
            // Comparing with earlier labels only tests each pair once and no label against itself.
            for (std::size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(label.Intersects(picture.answerLabels[j])) << c.name << ", labels " << j << ", " << i;
            }
        }
    }
}

TEST_F(ChartWindowTest, TicksSitOnRoundValuesAfterAZoom) {
    ChartWindow& chart = OpenChart();
    chart.resize(820, 560);
    QApplication::processEvents();
    // The edges are deliberately uneven, as after a mouse zoom, so ticks counted from the edge
    // would not land on round values.
    chart.Redraw({ChartRange{5.55247, 7.76217}, false, false});
    const ChartPicture& picture = chart.Canvas()->Picture();
    std::vector<std::string> labels;
    for (const PictureItem& item : picture.items) {
        const auto* text = std::get_if<PictureText>(&item);
        // Picks out the time axis's tick labels by position: centred text that starts below the
        // plot and within two text heights of it.
        if (text != nullptr && text->align == TextAlign::Centre && text->at.y > picture.axes.plot.Bottom() &&
            text->at.y < picture.axes.plot.Bottom() + 2 * text->size) {
            labels.push_back(text->text);
        }
    }
    // Without a minimum number, an empty list would pass the loop below.
    ASSERT_GE(labels.size(), 3U);
    for (const std::string& label : labels) {
        // Accepts one digit, or a digit, a point and one decimal, starting with 5 to 7. So 6 and
        // 6.5 pass, while 5.55 and 8 do not.
        const bool oneDecimalFiveToSeven = (label.size() == 1 || (label.size() == 3 && label[1] == '.' &&
                                                                label[2] >= '0' && label[2] <= '9')) &&
                                          label[0] >= '5' && label[0] <= '7';
        EXPECT_TRUE(oneDecimalFiveToSeven) << label;
    }
}

TEST_F(ChartWindowTest, WorksFromTheKeyboard) {
    ChartWindow& chart = OpenChart();
    auto* bar = chart.findChild<QToolBar*>();
    ASSERT_NE(bar, nullptr);
    std::vector<std::string> shortcuts;
    for (QAction* action : bar->actions()) {
        // A separator has no shortcut and takes no focus, so it is left out of the expected list.
        if (action->isSeparator()) {
            continue;
        }
        // Each button must be reachable with the Tab key, which Qt tool buttons do not allow by
        // default.
        EXPECT_TRUE(bar->widgetForAction(action)->focusPolicy() & Qt::TabFocus) << action->text().toStdString();
        shortcuts.push_back(action->shortcut().toString().toStdString());
    }
    // The comparison includes the order, so moving a button on the toolbar changes the expected
    // list.
    EXPECT_EQ(shortcuts, (std::vector<std::string>{"Ctrl+E", "Ctrl+Shift+E", "Ctrl+Shift+D", "Ctrl+L", "Home"}));
    for (const QKeySequence& key : {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        // The key tried before has hidden the window, so it is shown again for the next one. The
        // same reference is used throughout, so closing must hide the chart and not delete it.
        program_.chart->Show(*window_);
        // Waits until the window is really on screen, since keys sent earlier might not reach it.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&chart));
        QTest::keySequence(&chart, key);
        EXPECT_FALSE(chart.isVisible()) << key.toString().toStdString();
    }
}

// Arrows pan and - zooms out, from the keyboard alone; time never goes below 0.
TEST_F(ChartWindowTest, ArrowsPanAndMinusZoomsOutWithoutNegativeTime) {
    ChartWindow& chart = OpenChart();
    const ChartRange start = chart.Model().x;
    QTest::keyClick(chart.Canvas(), Qt::Key_Right);
    // One press pans by a tenth of the visible width: 2.4 s for a range of 0 to 24.
    EXPECT_DOUBLE_EQ(chart.Model().x.from, start.from + (start.to - start.from) / 10);
    QTest::keyClick(chart.Canvas(), Qt::Key_Left);
    // The first press to the left returns to 0, and this second one would reach -2.4 if the start
    // were not held at 0.
    QTest::keyClick(chart.Canvas(), Qt::Key_Left);
    EXPECT_EQ(chart.Model().x.from, 0);
    QTest::keyClick(chart.Canvas(), Qt::Key_Minus);
    EXPECT_EQ(chart.Model().x.from, 0);
    // Zooming out doubles the width to 48 s. As the start stays at 0, all of the added time lies
    // on the right.
    EXPECT_DOUBLE_EQ(chart.Model().x.to, 2 * (start.to - start.from));
}

}  // namespace
}  // namespace calc::battle
