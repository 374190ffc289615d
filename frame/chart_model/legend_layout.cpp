// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/chart_model/legend_layout.h"

#include <algorithm>

namespace calc {
namespace {

// Measures texts with the style's own function and fills rows from left to right, starting a new
// row when the next entry does not fit. Only a text too wide for a whole row is wrapped, and that
// happens before its row is chosen, because the wrapped size decides where it goes.
constexpr double kSampleWidth = 28;  // the stretch of line or fill before a text
constexpr double kSampleGap = 6;
constexpr double kSpacing = 14;      // between entries in a row

}  // namespace

std::vector<std::string> WrapText(const std::string& text, double width, double size, const TextWidth& measure) {
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    // The <= lets an empty text through once, so it gives one empty line.
    while (at <= text.size()) {
        std::size_t space = text.find(' ', at);
        if (space == std::string::npos) {
            space = text.size();
        }
        const std::string word = text.substr(at, space - at);
        const std::string longer = line.empty() ? word : line + " " + word;
        // The first word of a line is accepted unmeasured, which leaves an overlong word whole.
        if (!line.empty() && measure(longer, size) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
        at = space + 1;
    }
    lines.push_back(line);
    return lines;
}

std::vector<LegendPlace> LayOutLegend(const std::vector<std::string>& texts, const std::vector<bool>& withSample,
                                      double width, const PictureStyle& style, double& height) {
    const double lineHeight = style.textSize * 1.3;
    std::vector<LegendPlace> places;
    double x = 0;
    double y = 0;
    double rowHeight = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const bool sample = i < withSample.size() && withSample[i];
        const double lead = sample ? kSampleWidth + kSampleGap : 0;
        LegendPlace place;
        place.lines = {texts[i]};
        double textWidth = style.textWidth(texts[i], style.textSize);
        if (lead + textWidth > width) {
            // At least 1, so a row narrower than the sample still gives a positive width to wrap
            // to.
            place.lines = WrapText(texts[i], std::max(width - lead, 1.0), style.textSize, style.textWidth);
            textWidth = 0;
            for (const std::string& line : place.lines) {
                textWidth = std::max(textWidth, style.textWidth(line, style.textSize));
            }
        }
        const double entryWidth = lead + textWidth;
        const double entryHeight = lineHeight * static_cast<double>(place.lines.size());
        // In a row 340 wide, a second entry of 184 at x = 198 would end at 382, so it moves down.
        // At x = 0 an entry stays even if too wide, which avoids an empty row.
        if (x > 0 && x + entryWidth > width) {
            x = 0;
            y += rowHeight;
            rowHeight = 0;
        }
        if (sample) {
            // The sample is 10 high and centred on the first line, even when the text wraps.
            place.sample = {x, y + lineHeight / 2 - 5, kSampleWidth, 10};
        } else {
            place.sample = {x, y, 0, 0};
        }
        place.text = {x + lead, y, textWidth, entryHeight};
        places.push_back(std::move(place));
        x += entryWidth + kSpacing;
        rowHeight = std::max(rowHeight, entryHeight);
    }
    // y is the top of the last row, whose height is still to be added.
    height = places.empty() ? 0 : y + rowHeight;
    return places;
}

}  // namespace calc
