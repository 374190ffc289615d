// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's matchup matrix as a PNG file: every cell at once, whatever part
// the window shows, in the cells' own heat colours on white.
#pragma once

#include <QFont>
#include <QImage>

#include <string>

#include "frame/table/units_table.h"

namespace calc {

// The matrix drawn with the font at the device pixel ratio.
QImage MatrixImage(const UnitsTable& table, const QFont& font, double pixelRatio);

// Writes MatrixImage as PNG, atomically; an error text naming the file, empty on success.
std::string WriteMatrixPng(const UnitsTable& table, const QFont& font, double pixelRatio, const std::string& path);

}  // namespace calc
