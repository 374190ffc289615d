// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the core's chart picture with QPainter: the chart window's canvas and
// its PNG export draw the one layout every view shares.
#pragma once

#include <QFont>
#include <QImage>

#include <string>

#include "frame/chart_model/chart_picture.h"

class QPainter;

namespace calc {

// How the view measures its texts: the font at each pixel size.
PictureStyle QtPictureStyle(const QFont& font, bool dark);

void PaintChartPicture(QPainter& painter, const ChartPicture& picture, const QFont& font);

// The picture as a PNG file's bytes at this pixel ratio; empty when it cannot be encoded.
std::string ChartPng(const ChartPicture& picture, const QFont& font, double pixelRatio);

}  // namespace calc
