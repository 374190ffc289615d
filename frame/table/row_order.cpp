// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/row_order.h"

#include <algorithm>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Keeps the rows whose cells hold the filter text, orders them by one column and returns their
// storage indexes; the table is only read. Filter and sort share one lowercasing that touches A to
// Z alone, so other bytes, such as accented UTF-8 letters, compare as they are. The sort builds
// its keys before it starts, so a cell is parsed once per row and not at each comparison.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

std::string Lowered(std::string text) {
    std::ranges::transform(text, text.begin(), Lower);
    return text;
}

// Lowers the cell only, so the needle must come in lowercase already.
bool Matches(const UnitsTable& table, std::size_t row, const std::string& needle) {
    for (std::size_t column = 0; column < table.ColumnCount(); ++column) {
        if (Lowered(table.Cell(row, column)).find(needle) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// A cell as the sort sees it: its rank first (numbers, texts, then the rest).
struct SortKey {
    int rank = 0;  // 0 number, 1 text, 2 "---" or empty or a failed row
    ParsedNumber number;
    std::string text;
};

SortKey KeyOf(const UnitsTable& table, std::size_t row, std::size_t column) {
    const std::string& text = table.Cell(row, column);
    const ParsedNumber number = ParseNumber(text, table.Separator());
    if (number.valid) {
        return {0, number, {}};
    }
    // Failure counts under result columns only: sorted by an input, a failed row keeps the place
    // its own cell gives it, so "x" ranks as text after 9 and 10.
    const bool failed = table.KindOf(column) == ColumnKind::Result && !table.Error(row).empty();
    if (text.empty() || text == "---" || failed) {
        return {2, {}, {}};
    }
    return {1, {}, Lowered(text)};
}

}  // namespace

std::vector<std::size_t> OrderRows(const UnitsTable& table, const RowOrderRequest& request) {
    const std::string needle = Lowered(request.filter);
    std::vector<std::size_t> rows;
    for (std::size_t row = 0; row < table.RowCount(); ++row) {
        if (needle.empty() || Matches(table, row, needle)) {
            rows.push_back(row);
        }
    }
    // With no column, or one past the end, the filtered rows keep storage order.
    if (!request.column || *request.column >= table.ColumnCount()) {
        return rows;
    }
    std::vector<std::pair<SortKey, std::size_t>> keyed;
    keyed.reserve(rows.size());
    for (const std::size_t row : rows) {
        keyed.emplace_back(KeyOf(table, row, *request.column), row);
    }
    const bool descending = request.descending;
    // Rank is compared before the direction matters, and descending swaps the operands instead of
    // reversing the list, so ties keep storage order both ways. Cells "---", 9, abc, 12 descending
    // give 12, 9, abc, "---".
    std::ranges::stable_sort(keyed, [descending](const auto& a, const auto& b) {
        const SortKey& x = a.first;
        const SortKey& y = b.first;
        if (x.rank != y.rank) {
            return x.rank < y.rank;
        }
        if (x.rank == 0) {
            return descending ? y.number.value < x.number.value : x.number.value < y.number.value;
        }
        if (x.rank == 1) {
            return descending ? y.text < x.text : x.text < y.text;
        }
        return false;
    });
    for (std::size_t i = 0; i < keyed.size(); ++i) {
        rows[i] = keyed[i].second;
    }
    return rows;
}

}  // namespace calc
