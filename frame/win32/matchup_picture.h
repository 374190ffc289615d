// SPDX-License-Identifier: GPL-3.0-or-later
// The whole matchup matrix drawn as one picture, every cell on its heat colour
// whatever the list shows scrolled, for the PNG export.
#pragma once

#include <windows.h>

#include "frame/table/units_table.h"
#include "frame/win32/calculator_window.h"

namespace calc {

// Empty for a table without a matrix.
CalculatorWindow::Image DrawMatchupPicture(const UnitsTable& table, HFONT font);

}  // namespace calc
