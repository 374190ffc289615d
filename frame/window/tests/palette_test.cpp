// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "frame/window/qtwindow.h"
#include "frame/window/tests/window_test_form.h"
#include "frame/window/color_scheme.h"

namespace calc {
namespace {

// WCAG contrast ratio of two colours.
double Contrast(const QColor& a, const QColor& b) {
    auto luminance = [](const QColor& c) {
        // Undoes the sRGB gamma on a channel from 0 to 1, with a straight line near black; the
        // sums below need linear light.
        auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Max and min make the argument order irrelevant, and 0.05 keeps black from dividing by zero.
    // Results run from 1 to 21: grey 230 on grey 53 gives about 0.841 / 0.086, or 9.8.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette DesktopDarkPalette() {
    // The two greys differ so that a test can tell a button-coloured face from a window-coloured
    // one.
    QPalette dark(QColor(53, 53, 53), QColor(42, 42, 42));  // button, window
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    dark.setColor(QPalette::ButtonText, QColor(230, 230, 230));
    dark.setColor(QPalette::Base, QColor(25, 25, 25));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    return dark;
}

// Labels on the button-coloured face and texts in the fields stay readable when
// the desktop switches between a light and a dark palette.
TEST(WindowPalette, FollowsTheDesktopLightOrDark) {
    ApplyCalculatorLook();
    testkit::TestForm form;
    CalculatorWindow window(form);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    // Taken after the look is applied, so the second pass returns to the palette the window
    // started with.
    const QPalette light = QApplication::palette();
    // Dark comes first so that both passes are real switches; the last one also puts the
    // application palette back.
    for (const QPalette& desktop : {DesktopDarkPalette(), light}) {
        QApplication::setPalette(desktop);
        // Runs queued palette updates before the colours are read.
        QApplication::processEvents();
        const QWidget* label = window.Control("Label1");
        const QColor face = label->palette().color(QPalette::Window);
        // The label's Window role must hold the desktop's Button colour: 53 in the dark pass, not
        // 42.
        EXPECT_EQ(face, desktop.color(QPalette::Button));
        // 4.5 is the WCAG AA minimum for normal-size text.
        EXPECT_GE(Contrast(face, label->palette().color(QPalette::WindowText)), 4.5);
        const QWidget* field = window.Control("Edit1");
        EXPECT_GE(Contrast(field->palette().color(QPalette::Base), field->palette().color(QPalette::Text)), 4.5);
    }
}

TEST(ColorScheme, ChosenByNameInAnyCaseElseNothing) {
    EXPECT_EQ(ChosenColorScheme("dark"), ColorScheme::Dark);
    // Spaces around the name are ignored as well as case.
    EXPECT_EQ(ChosenColorScheme(" Light "), ColorScheme::Light);
    EXPECT_EQ(ChosenColorScheme("dim"), std::nullopt);
    // Null is valid input and counts as no choice, like an unknown name.
    EXPECT_EQ(ChosenColorScheme(nullptr), std::nullopt);
}

// The dark palette the window takes when the desktop or the user asks for it.
TEST(ColorScheme, TheDarkPaletteKeepsTextReadable) {
    const QPalette dark = calc::DarkPalette();
    EXPECT_LT(dark.color(QPalette::Window).lightness(), 128);  // what the chart reads as dark
    // Background first, then the text drawn on it; a failure prints the roles in that order.
    const std::pair<QPalette::ColorRole, QPalette::ColorRole> pairs[] = {
        {QPalette::Window, QPalette::WindowText}, {QPalette::Base, QPalette::Text},
        {QPalette::Button, QPalette::ButtonText}, {QPalette::ToolTipBase, QPalette::ToolTipText},
        {QPalette::Highlight, QPalette::HighlightedText}};
    for (const auto& [back, front] : pairs) {
        EXPECT_GE(Contrast(dark.color(back), dark.color(front)), 4.5) << back << " / " << front;
    }
}

}  // namespace
}  // namespace calc
