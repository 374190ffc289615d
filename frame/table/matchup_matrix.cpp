// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/matchup_matrix.h"

#include <algorithm>
#include <limits>

#include "frame/numbers/numbers.h"

namespace calc {
namespace {

// Keeps a square grid of battle results and works out winner, time and ratio for each cell. Reset,
// Insert and Recompute list the index pairs to fight and pass them to Compute, which stores and
// settles each cell on the thread that ran it. Units must come in the grid's order and number,
// since a cell is found by position alone. The result indexes are looked up once; a key that is
// not found gives the size of the key list, and NumberOf answers an index past the results with
// nothing.
std::size_t IndexOf(const std::vector<std::string>& keys, std::string_view key) {
    return static_cast<std::size_t>(std::ranges::find(keys, key) - keys.begin());
}

// A result as a number; nothing for "---", an empty text or a value beyond double.
std::optional<double> NumberOf(const std::vector<std::string>& results, std::size_t index,
                               const std::string& separator) {
    if (index >= results.size()) {
        return std::nullopt;
    }
    const ParsedNumber parsed = ParseNumber(results[index], separator);
    if (!parsed.valid) {
        return std::nullopt;
    }
    try {
        return ToDouble(parsed.value);
    } catch (...) {
        return std::nullopt;
    }
}

// Pointers into `units`, not copies: the units must stay in place until the run returns.
std::vector<const std::vector<std::string>*> TextsOf(std::span<const UnitRow> units) {
    std::vector<const std::vector<std::string>*> texts;
    texts.reserve(units.size());
    for (const UnitRow& unit : units) {
        texts.push_back(&unit.texts);
    }
    return texts;
}

}  // namespace

// The index members are declared after computer_, so it is already built when their initializers
// call ResultKeys().
MatchupMatrix::MatchupMatrix(const ProgramInfo& program, const TableColumns& columns, const std::string& separator,
                             unsigned threads)
    : separator_(separator), computer_(program, columns, separator, threads),
      destroyed1_(IndexOf(ResultKeys(), "unit1.destroyed")), destroyed2_(IndexOf(ResultKeys(), "unit2.destroyed")),
      timeToKill1_(IndexOf(ResultKeys(), "unit1.time_to_kill")),
      timeToKill2_(IndexOf(ResultKeys(), "unit2.time_to_kill")) {}

const MatchupCell* MatchupMatrix::Cell(std::size_t row, std::size_t column) const {
    // The diagonal answers null before any range check; elsewhere an index outside the grid throws
    // std::out_of_range.
    return row == column ? nullptr : &cells_.at(row).at(column);
}

void MatchupMatrix::Reset(std::span<const UnitRow> units) {
    cells_.assign(units.size(), std::vector<MatchupCell>(units.size()));
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t r = 0; r < units.size(); ++r) {
        // Both orders of a pair are fought, as the slots differ: 3 units make 6 battles.
        for (std::size_t c = 0; c < units.size(); ++c) {
            if (r != c) {
                pairs.emplace_back(r, c);
            }
        }
    }
    Compute(units, pairs);
}

void MatchupMatrix::Insert(std::span<const UnitRow> units, std::size_t position) {
    // Old rows get their new column first, then the new row goes in. Its length is computed before
    // the insertion: with 3 units, the rows grow to 4 cells and the new one gets 3 + 1.
    for (std::vector<MatchupCell>& row : cells_) {
        row.insert(row.begin() + static_cast<std::ptrdiff_t>(position), MatchupCell{});
    }
    cells_.insert(cells_.begin() + static_cast<std::ptrdiff_t>(position), std::vector<MatchupCell>(cells_.size() + 1));
    Recompute(units, position);
}

// Nothing is computed again, because the remaining cells are battles without the erased unit.
void MatchupMatrix::Erase(std::size_t position) {
    cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::vector<MatchupCell>& row : cells_) {
        row.erase(row.begin() + static_cast<std::ptrdiff_t>(position));
    }
}

void MatchupMatrix::Recompute(std::span<const UnitRow> units, std::size_t position) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    for (std::size_t other = 0; other < units.size(); ++other) {
        if (other != position) {
            pairs.emplace_back(position, other);
            pairs.emplace_back(other, position);
        }
    }
    Compute(units, pairs);
}

void MatchupMatrix::Compute(std::span<const UnitRow> units,
                            std::span<const std::pair<std::size_t, std::size_t>> pairs) {
    const std::vector<const std::vector<std::string>*> texts = TextsOf(units);
    // Runs on several threads at once without a lock: each pair names a cell of its own, and the
    // grid keeps its size during the run. A pair listed twice would let two threads write one
    // cell.
    computer_.Run(pairs, texts, [&](std::size_t i, std::vector<std::string>& results, std::string& error) {
        MatchupCell& cell = cells_[pairs[i].first][pairs[i].second];
        cell.results.swap(results);
        cell.error.swap(error);
        Settle(cell);
    });
}

void MatchupMatrix::Settle(MatchupCell& cell) const {
    // A recomputed cell still holds its old values, and the paths below do not set both fields
    // each time.
    cell.when.clear();
    cell.ratio.reset();
    if (!cell.error.empty()) {
        cell.winner = Winner::Failed;
        return;
    }
    const std::optional<double> rowDestroyed = NumberOf(cell.results, destroyed1_, separator_);
    const std::optional<double> columnDestroyed = NumberOf(cell.results, destroyed2_, separator_);
    if (rowDestroyed && columnDestroyed) {
        // The unit destroyed earlier loses. Row at 15 and column at 18 makes Column the winner,
        // `when` "15" and the cell text "loses 15 s".
        cell.winner = *rowDestroyed == *columnDestroyed ? Winner::Both
                      : *rowDestroyed < *columnDestroyed ? Winner::Column
                                                         : Winner::Row;
    } else {
        // With only one of them destroyed, the other wins.
        cell.winner = rowDestroyed ? Winner::Column : columnDestroyed ? Winner::Row : Winner::Neither;
    }
    if (cell.winner == Winner::Row) {
        // Copies the result's own text, so the cell shows the time as the results do.
        cell.when = cell.results[destroyed2_];
    } else if (cell.winner == Winner::Column || cell.winner == Winner::Both) {
        cell.when = cell.results[destroyed1_];
    }
    const std::optional<double> rowKills = NumberOf(cell.results, timeToKill1_, separator_);
    const std::optional<double> columnKills = NumberOf(cell.results, timeToKill2_, separator_);
    if (rowKills && columnKills) {
        // Times of 18 and 20 give 0.9, the row unit's advantage. A zero divisor is handled apart:
        // two zeros count as even, while 0 / 0 would be NaN and be coloured as if neither could
        // kill.
        cell.ratio = *columnKills != 0 ? *rowKills / *columnKills
                     : *rowKills == 0  ? 1.0
                                       : std::numeric_limits<double>::infinity();
    } else if (rowKills || columnKills) {
        // The side without a time counts as infinitely slow, which gives 0 or infinity.
        cell.ratio = rowKills ? 0.0 : std::numeric_limits<double>::infinity();
    }
}

std::string MatchupMatrix::CellText(const MatchupCell& cell) {
    switch (cell.winner) {
        // The wording takes the row unit's side, while the time is the loser's.
        case Winner::Row: return "wins " + cell.when + " s";
        case Winner::Column: return "loses " + cell.when + " s";
        case Winner::Both: return "both " + cell.when + " s";
        case Winner::Neither: return "neither";
        case Winner::Failed: break;
    }
    return "error";
}

std::string MatchupMatrix::RatioText(const MatchupCell& cell) const {
    return cell.ratio ? FormatNumber(*cell.ratio, separator_) : std::string();
}

std::string MatchupMatrix::Csv(std::span<const UnitRow> units, const CsvStyle& style) const {
    std::string text;
    std::vector<std::string> record{"unit1", "unit2"};
    record.insert(record.end(), ResultKeys().begin(), ResultKeys().end());
    record.emplace_back("error");
    AppendCsvRecord(text, record, style);
    for (std::size_t r = 0; r < units.size(); ++r) {
        for (std::size_t c = 0; c < units.size(); ++c) {
            if (r != c) {
                // More units than the grid holds throws std::out_of_range.
                const MatchupCell& cell = cells_.at(r).at(c);
                // Replaces the previous record; results and error follow in the header's order.
                record.assign({units[r].name, units[c].name});
                record.insert(record.end(), cell.results.begin(), cell.results.end());
                record.push_back(cell.error);
                AppendCsvRecord(text, record, style);
            }
        }
    }
    return text;
}

}  // namespace calc
