// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window of the Windows programs as a user meets it, under Wine:
// View > Chart opens it beside the calculator, its buttons and keys act on the
// plot, a press redraws it, Esc closes it; programs without a chart open none;
// --chart FILE.png paints the chart into a file.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "battle/tests/readme_battle.h"
#include "battle/unit1.h"
#include "frame/win32/menu_bar.h"
#include "frame/win32/tests/program_fields.h"
#include "frame/win32/tests/program_window.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

using testkit::ProgramWindow;
using testkit::TextOf;
using testkit::WaitUntil;

struct Found {
    DWORD process;
    HWND window = nullptr;
};

// The program's chart window, shown or not.
HWND ChartOf(const ProgramWindow& program) {
    Found found{0};
    GetWindowThreadProcessId(program.Window(), &found.process);
    EnumWindows(
        [](HWND window, LPARAM parameter) -> BOOL {
            auto* search = reinterpret_cast<Found*>(parameter);
            DWORD process = 0;
            GetWindowThreadProcessId(window, &process);
            wchar_t name[64] = {};
            GetClassNameW(window, name, 64);
            if (process == search->process && lstrcmpW(name, L"UnitBalanceChart") == 0) {
                search->window = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&found));
    return found.window;
}

HWND ChildWithText(HWND parent, const wchar_t* windowClass, const std::wstring& text) {
    return FindWindowExW(parent, nullptr, windowClass, text.c_str());
}

HWND PlotOf(HWND chart) { return FindWindowExW(chart, nullptr, L"UnitBalanceChartPlot", nullptr); }

bool Overlap(HWND a, HWND b) {
    RECT first, second, both;
    GetWindowRect(a, &first);
    GetWindowRect(b, &second);
    return IntersectRect(&both, &first, &second) != 0;
}

class BattleChartWindow : public testing::Test {
protected:
    BattleChartWindow() {
        for (const auto& [key, text] : testkit::kReadmeBattleInputs) {
            window.Type(testkit::Field(window, form, key), Wide(text));
        }
        window.PressKey(VK_F5);
        WaitUntil([&] { return TextOf(Field("unit2.destroyed")) == L"---"; });
    }

    HWND Field(const char* key) const { return testkit::Field(window, form, key); }

    HWND OpenChart() const {
        window.Command(kChart);
        HWND chart = nullptr;
        WaitUntil([&] { return (chart = ChartOf(window)) != nullptr && IsWindowVisible(chart); });
        return chart;
    }

    battle::TForm1 form;
    ProgramWindow window{"battlecalc"};
};

TEST_F(BattleChartWindow, OpensBesideTheResultsAndItsButtonsAndKeysActOnThePlot) {
    HWND chart = OpenChart();
    ASSERT_NE(chart, nullptr);
    EXPECT_EQ(TextOf(chart), L"Battle Calculator: chart");
    for (const char* result : {"unit1.shields_down", "unit1.destroyed", "unit2.shields_down", "unit2.destroyed"}) {
        EXPECT_FALSE(Overlap(chart, Field(result))) << result;
    }
    for (const wchar_t* caption : {L"Export PNG...", L"Export SVG...", L"Export CSV...", L"Logarithmic time", L"Reset zoom"}) {
        EXPECT_NE(ChildWithText(chart, L"Button", caption), nullptr) << Utf8(caption);
    }
    HWND plot = PlotOf(chart);
    ASSERT_NE(plot, nullptr);
    EXPECT_EQ(TextOf(plot), L"Cumulative damage over time: time (s) from 0 to 24");

    // The plot has the focus; Tab goes on to the buttons.
    EXPECT_TRUE(WaitUntil([&] { return window.FocusedControl() == plot; }));
    PostMessageW(plot, WM_KEYDOWN, VK_TAB, 1);
    EXPECT_TRUE(WaitUntil([&] { return window.FocusedControl() == ChildWithText(chart, L"Button", L"Export PNG..."); }));

    PostMessageW(plot, WM_CHAR, L'+', 1);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(plot) == L"Cumulative damage over time: time (s) from 6 to 18"; }))
        << Utf8(TextOf(plot));
    PostMessageW(plot, WM_KEYDOWN, VK_RIGHT, 1);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(plot).ends_with(L"from 7.2 to 19.2"); })) << Utf8(TextOf(plot));
    PostMessageW(plot, WM_KEYDOWN, VK_HOME, 1);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(plot).ends_with(L"from 0 to 24"); })) << Utf8(TextOf(plot));

    HWND logarithmic = ChildWithText(chart, L"Button", L"Logarithmic time");
    SendMessageW(logarithmic, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(plot).ends_with(L", logarithmic"); })) << Utf8(TextOf(plot));
    EXPECT_EQ(SendMessageW(logarithmic, BM_GETCHECK, 0, 0), BST_CHECKED);
    SendMessageW(logarithmic, BM_CLICK, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return !TextOf(plot).ends_with(L", logarithmic"); })) << Utf8(TextOf(plot));

    PostMessageW(plot, WM_KEYDOWN, VK_ESCAPE, 1);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(chart); }));
    EXPECT_EQ(OpenChart(), chart);  // the same window again
}

// A press redraws the chart of the new texts at its default range.
TEST_F(BattleChartWindow, APressRedrawsIt) {
    HWND plot = PlotOf(OpenChart());
    ASSERT_NE(plot, nullptr);
    PostMessageW(plot, WM_CHAR, L'+', 1);
    ASSERT_TRUE(WaitUntil([&] { return TextOf(plot).ends_with(L"from 6 to 18"); })) << Utf8(TextOf(plot));
    window.Type(Field("unit1.hull"), L"1000");
    window.PressKey(VK_F5);
    EXPECT_TRUE(WaitUntil([&] { return TextOf(Field("unit1.destroyed")) == L"---"; }));
    // Unit 2 now falls first, later: the default range grows.
    EXPECT_TRUE(WaitUntil([&] {
        const std::wstring text = TextOf(plot);
        return text.find(L"from 0 to ") != std::wstring::npos && !text.ends_with(L"from 0 to 24");
    })) << Utf8(TextOf(plot));
}

// View > Chart of a program without a chart does nothing: the About box asked
// for after it comes, and no chart window.
TEST(ChartMenu, OnlyProgramsWithAChartOpenOne) {
    ProgramWindow output("outputcalc");
    output.Command(kChart);
    EXPECT_TRUE(WaitUntil([&] { return ChartOf(output) != nullptr && IsWindowVisible(ChartOf(output)); }));

    ProgramWindow color("colorcalc");
    color.Command(kChart);
    color.Command(kAbout);
    HWND box = color.WaitForBox();
    EXPECT_NE(box, nullptr);
    EXPECT_EQ(ChartOf(color), nullptr);
}

// The PNG of --chart is the chart file's size, painted by the Windows view.
TEST(ChartOption, APngChartIsWrittenAtTheFileSize) {
    const std::string path = std::string(CALC_BIN_DIR) + "/chart-option-test.png";
    std::remove(path.c_str());
    ASSERT_EQ(testkit::RunConsoleProgram("battlecalc", L"--set unit1.hull=7 --print unit1.hull --chart \"" + testkit::WinePath(path) + L"\""),
              0);
    std::ifstream file(path, std::ios::binary);
    unsigned char header[24] = {};
    file.read(reinterpret_cast<char*>(header), sizeof header);
    ASSERT_TRUE(file) << path;
    EXPECT_EQ(std::string(reinterpret_cast<char*>(header) + 1, 3), "PNG");
    const auto number = [&](int at) {
        return header[at] << 24 | header[at + 1] << 16 | header[at + 2] << 8 | header[at + 3];
    };
    EXPECT_EQ(number(16), 1100);  // IHDR width
    EXPECT_EQ(number(20), 620);   // and height
    file.close();
    std::remove(path.c_str());
}

}  // namespace
}  // namespace calc
