// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/text_filter.h"

#include <algorithm>
#include <cctype>

namespace calc {
namespace {

// Picks the rows whose label contains the typed text, comparing byte by byte with both sides
// lowered; the cast to unsigned char keeps negative char values out of std::tolower, where they
// would be undefined.
char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

}  // namespace

bool HoldsIgnoringCase(std::string_view text, std::string_view part) {
    // The search in an empty text returns its end even for an empty part, so that case is answered
    // first.
    return part.empty() ||
           std::ranges::search(text, part, [](char a, char b) { return Lower(a) == Lower(b); }).begin() != text.end();
}

std::vector<std::size_t> FilterLabels(const std::vector<std::string>& labels, std::string_view typed) {
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (HoldsIgnoringCase(labels[i], typed)) {
            shown.push_back(i);
        }
    }
    return shown;
}

}  // namespace calc
