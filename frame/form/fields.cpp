// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/fields.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace calc {
namespace {

// Levenshtein distance, case-insensitive for ASCII so "EDIT3" is near "Edit3".
std::size_t Distance(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    // One row stands in for the whole distance matrix: after pass i, row[j] is the distance
    // between the first i characters of a and the first j of b. It starts as 0, 1, 2 and so on,
    // the cost of inserting j characters into an empty text.
    std::vector<std::size_t> row(b.size() + 1);
    std::iota(row.begin(), row.end(), std::size_t{0});
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before row[j] is overwritten, because the next column needs the previous row's
            // value as its diagonal.
            const std::size_t above = row[j];
            const std::size_t substitution = diagonal + (lower(a[i - 1]) == lower(b[j - 1]) ? 0 : 1);
            // The cheapest of a deletion, an insertion and a substitution, the last being free for
            // equal letters. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the distance
            // is 1.
            row[j] = std::min({above + 1, row[j - 1] + 1, substitution});
            diagonal = above;
        }
    }
    return row[b.size()];
}

}  // namespace

const FieldEntry* FindFieldEntry(std::span<const FieldEntry> fields, std::string_view name) {
    for (const FieldEntry& field : fields) {
        // Matches exactly, including case; only the suggestion for an unknown name ignores case.
        if (field.key == name || field.edit == name) {
            return &field;
        }
    }
    return nullptr;
}

std::string_view ClosestKey(std::span<const FieldEntry> fields, std::string_view name) {
    // A hostile name may be megabytes long; the distance is only worth it for names of field length.
    constexpr std::size_t kLongestUsefulName = 256;
    std::string_view best;
    std::size_t bestDistance = SIZE_MAX;
    for (const FieldEntry& field : fields) {
        const std::size_t distance = name.size() > kLongestUsefulName
                                         ? name.size()
                                         : std::min(Distance(name, field.key), Distance(name, field.edit));
        // The strict comparison keeps the earlier field on a tie, and an empty table leaves best
        // empty.
        if (distance < bestDistance) {
            bestDistance = distance;
            best = field.key;
        }
    }
    return best;
}

std::string UnknownFieldMessage(std::span<const FieldEntry> fields, std::string_view name) {
    std::string message = "no field named '" + std::string(name) + "'";
    const std::string_view closest = ClosestKey(fields, name);
    // Empty when there are no fields to suggest, and the message then ends after the name.
    if (!closest.empty()) {
        message += " (did you mean '" + std::string(closest) + "'?)";
    }
    return message;
}

}  // namespace calc
