// SPDX-License-Identifier: GPL-3.0-or-later
// --chart through the built program: a PNG and an SVG that Qt reads back.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QSvgRenderer>

#include <cstdio>
#include <string>
#include <vector>

#include "frame/testing/run_program.h"
#include "frame/testing/temp_folder.h"

namespace calc::testkit {
namespace {

// Runs the built program with --chart and loads the results with Qt, to show that the images can
// be used outside the program. The helper supplies one battle's inputs, the button press and a
// printed field, and each test appends its own chart options to them.
std::vector<std::string> ReadmeBattleThen(const std::vector<std::string>& more) {
    std::vector<std::string> args = {
        "--set", "unit1.weapon1.damage=100", "--set", "unit1.weapon1.reload=10", "--set", "unit1.weapon1.hit_chance=1",
        "--set", "unit1.hull=150",           "--set", "unit1.shields=50",        "--set", "unit2.weapon1.damage=50",
        "--set", "unit2.weapon1.reload=5",   "--set", "unit2.weapon1.hit_chance=1", "--set", "unit2.hull=200",
        "--set", "unit2.shields=100",        "--press", "Button1", "--print", "Edit78"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

using ChartOption = testkit::TempFolderTest;

TEST_F(ChartOption, WritesAPngAndAnSvgOfTheBattle) {
    const std::string png = Path("battle-chart.png");
    const std::string svg = Path("battle-chart.svg");
    const ProgramRun run = RunProgram("battlecalc", ReadmeBattleThen({"--chart", png, "--chart", svg}));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // 20 is the second at which Unit 1's 150 hull and 50 shields are used up. It shows that the
    // chart options leave the printed answer alone.
    EXPECT_EQ(run.out, "Edit78=20\n");

    const QImage image(QString::fromStdString(png));
    // A file Qt cannot decode gives a null image, whose size and pixels would mean nothing in the
    // checks below.
    ASSERT_FALSE(image.isNull());
    EXPECT_GE(image.width(), 800);
    EXPECT_GE(image.height(), 500);
    EXPECT_GT(image.pixelColor(image.width() / 2, image.height() / 2).alpha(), 0);  // not a blank canvas

    QSvgRenderer renderer(QString::fromStdString(svg));
    // A valid renderer only proves that the SVG parses, so its size and one of its texts are
    // checked as well.
    EXPECT_TRUE(renderer.isValid());
    EXPECT_GE(renderer.viewBox().width(), 800);
    QFile file(QString::fromStdString(svg));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The legend's longest note whole in the export, never elided.
    EXPECT_TRUE(file.readAll().contains(">Unit 2: destroyed after 30 s (not shown: Unit 1 is destroyed first)<"));
    // Closed before removal, because some platforms refuse to delete an open file.
    file.close();
    std::remove(png.c_str());
    std::remove(svg.c_str());
}

// Checks that the program succeeds and that the PNG can be decoded. It does not check which
// separator the labels use.
TEST_F(ChartOption, UnderACommaLocaleTheChartStillRenders) {
    const std::string png = Path("battle-chart-de.png");
    const ProgramRun run =
        RunProgram("battlecalc", ReadmeBattleThen({"--chart", png}), {"LC_ALL=de_DE.UTF-8"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
    std::remove(png.c_str());
}

}  // namespace
}  // namespace calc::testkit
