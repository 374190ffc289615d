// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window beside the real main window: it opens once, redraws after a
// calculation, exports its data with the window's separator and follows the palette.
#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFile>
#include <QPalette>

#include <memory>
#include <string>

#include "battle/chart/battle_chart.h"
#include "frame/window/chart_window.h"
#include "frame/window/main_window.h"
#include "battle/unit1.h"

namespace calc::battle {
namespace {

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
        window_ = std::make_unique<CalculatorMainWindow>(program_, form_, [](QWidget*, const QString&, const QString&) {});
        window_->Calculator().Render();
    }

    ChartWindow& OpenChart() {
        program_.chart->Show(*window_);
        auto* chart = window_->findChild<ChartWindow*>();
        EXPECT_NE(chart, nullptr);
        return *chart;
    }

    std::string Csv(ChartWindow& chart) {
        const std::string path = ::testing::TempDir() + "chart.csv";
        EXPECT_EQ(chart.Export(path), "");
        QFile file(QString::fromStdString(path));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll().toStdString();
    }

    Program program_;
    TForm1 form_;
    std::unique_ptr<CalculatorMainWindow> window_;
};

TEST_F(ChartWindowTest, OpensOnceAndRedrawsAfterACalculation) {
    ChartWindow& chart = OpenChart();
    EXPECT_EQ(&OpenChart(), &chart);  // a second Ctrl+G raises the same window
    EXPECT_EQ(chart.Model().x.to, 1.2 * 20);
    form_.Field("unit2.weapon1.damage").SetText("25");
    window_->Calculator().Render();
    window_->Calculator().Press("Button1");  // Unit 1 now outlives Unit 2, destroyed at 30 s
    EXPECT_EQ(chart.Model().x.to, 1.2 * 30);
}

TEST_F(ChartWindowTest, CsvHoldsPointsMarkersAndNotesWithTheWindowsSeparator) {
    form_.Settings().decimalSeparator = ",";
    ChartWindow& chart = OpenChart();
    const std::string csv = Csv(chart);
    EXPECT_EQ(csv.substr(0, csv.find('\n')), "series;time (s);cumulative damage");
    EXPECT_NE(csv.find("Unit 1: shields down after 0,5 s;0,5;50\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Unit 2 damage to Unit 1;20;200\n"), std::string::npos) << csv;
    EXPECT_NE(csv.find("Unit 2: destroyed after 30 s (not shown: Unit 1 is destroyed first);;\n"), std::string::npos)
        << csv;
}

TEST_F(ChartWindowTest, ABadFieldShowsTheButtonsErrorInsteadOfCurves) {
    form_.Field("unit1.hull").SetText("x");
    ChartWindow& chart = OpenChart();
    EXPECT_NE(chart.Model().error.find("'x'"), std::string::npos) << chart.Model().error;
    EXPECT_TRUE(chart.Model().curves.empty());
}

TEST_F(ChartWindowTest, FollowsALightOrDarkPalette) {
    ChartWindow& chart = OpenChart();
    EXPECT_EQ(chart.View()->chart()->theme(), QChart::ChartThemeLight);
    QPalette dark = chart.palette();
    dark.setColor(QPalette::Window, Qt::black);
    dark.setColor(QPalette::WindowText, Qt::white);
    chart.setPalette(dark);
    EXPECT_EQ(chart.View()->chart()->theme(), QChart::ChartThemeDark);
}

}  // namespace
}  // namespace calc::battle
