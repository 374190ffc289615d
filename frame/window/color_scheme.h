// SPDX-License-Identifier: GPL-3.0-or-later
// Light or dark: the window follows the desktop's colour scheme where Qt reports
// one (Qt 6.5 and later, also when it changes), and CALC_COLOR_SCHEME=dark or
// light chooses one where it does not (Qt 6.4 reports none).
#pragma once

#include <QPalette>

#include <optional>

namespace calc {

enum class ColorScheme { Light, Dark };

// CALC_COLOR_SCHEME's value: "dark" or "light" (any case); nothing for anything else.
std::optional<ColorScheme> ChosenColorScheme(const char* value);

// A dark palette for the Fusion style, readable as the light one (4.5:1 for text).
QPalette DarkPalette();

// Sets the application's palette to the chosen or reported scheme, and keeps it
// in step with the desktop's. Call after the style is set.
void FollowColorScheme();

}  // namespace calc
