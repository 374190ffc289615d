// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/color_scheme.h"

#include <QApplication>
#include <QStyle>
#include <QStyleHints>

#include <cstdlib>

namespace calc {
namespace {

// Sets the palette of the whole application, light or dark. A choice in the environment wins and
// is applied once; without one, from Qt 6.5 on, the scheme the desktop reports is applied at the
// start and again at every change. Both ways end in Apply, which takes the light palette from the
// current style, so the style has to be set before.
void Apply(ColorScheme scheme) {
    QApplication::setPalette(scheme == ColorScheme::Dark ? DarkPalette() : QApplication::style()->standardPalette());
}

}  // namespace

std::optional<ColorScheme> ChosenColorScheme(const char* value) {
    if (value == nullptr) {
        return std::nullopt;
    }
    // Spaces and case do not count: " Dark " chooses dark.
    const QString chosen = QString::fromUtf8(value).trimmed().toLower();
    if (chosen == QLatin1String("dark")) {
        return ColorScheme::Dark;
    }
    if (chosen == QLatin1String("light")) {
        return ColorScheme::Light;
    }
    return std::nullopt;
}

QPalette DarkPalette() {
    const QColor window(45, 45, 48);
    const QColor text(232, 232, 232);
    const QColor disabled(140, 140, 140);
    // This constructor derives every role from the window colour; the lines below then replace the
    // roles that matter here.
    QPalette dark(window);
    dark.setColor(QPalette::Window, window);
    dark.setColor(QPalette::WindowText, text);
    dark.setColor(QPalette::Base, QColor(30, 30, 32));
    dark.setColor(QPalette::AlternateBase, QColor(55, 55, 60));
    dark.setColor(QPalette::Text, text);
    dark.setColor(QPalette::Button, QColor(58, 58, 62));
    dark.setColor(QPalette::ButtonText, text);
    dark.setColor(QPalette::BrightText, Qt::white);
    dark.setColor(QPalette::ToolTipBase, QColor(60, 60, 64));
    dark.setColor(QPalette::ToolTipText, text);
    dark.setColor(QPalette::PlaceholderText, disabled);
    dark.setColor(QPalette::Highlight, QColor(42, 110, 190));
    dark.setColor(QPalette::HighlightedText, Qt::white);
    dark.setColor(QPalette::Link, QColor(110, 170, 240));
    // Must come after the calls above: setColor without a group writes all groups, the disabled
    // one included, and would undo these greys.
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        dark.setColor(QPalette::Disabled, role, disabled);
    }
    return dark;
}

void FollowColorScheme() {
    if (const std::optional<ColorScheme> chosen = ChosenColorScheme(std::getenv("CALC_COLOR_SCHEME"))) {
        Apply(*chosen);
        // A chosen scheme is final: nothing is connected, so later desktop changes leave it alone.
        return;
    }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    const auto follow = [](Qt::ColorScheme reported) {
        // Unknown leaves the palette as it is.
        if (reported != Qt::ColorScheme::Unknown) {
            Apply(reported == Qt::ColorScheme::Dark ? ColorScheme::Dark : ColorScheme::Light);
        }
    };
    follow(QGuiApplication::styleHints()->colorScheme());
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, qApp, follow);
#endif
}

}  // namespace calc
