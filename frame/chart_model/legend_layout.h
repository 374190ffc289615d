// SPDX-License-Identifier: GPL-3.0-or-later
// A chart's legend below the plot: its entries flow into rows across the
// chart's width, and a text longer than a row wraps at its spaces, so nothing
// is ever cut or elided.
#pragma once

#include <string>
#include <vector>

#include "frame/chart_model/chart_geometry.h"
#include "frame/chart_model/chart_picture.h"

namespace calc {

struct LegendPlace {
    PictureRect sample;              // empty width: a note, with no sample
    std::vector<std::string> lines;  // the text, wrapped
    PictureRect text;                // the lines' box
};

// The entries' places from the top left of a row `width` wide; `height`
// receives the legend's height. `withSample[i]`: entry i has a sample before its text.
std::vector<LegendPlace> LayOutLegend(const std::vector<std::string>& texts, const std::vector<bool>& withSample,
                                      double width, const PictureStyle& style, double& height);

// The text's words in lines no wider than `width` (a word wider than that on a line of its own).
std::vector<std::string> WrapText(const std::string& text, double width, double size, const TextWidth& measure);

}  // namespace calc
