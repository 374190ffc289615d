// SPDX-License-Identifier: GPL-3.0-or-later
// Every unit of a table against every other: cell (r, c) is the battle with unit
// r in slot 1 and unit c in slot 2, run as `--matchups` runs it; the diagonal is
// empty. Who wins and when come from the results "unit1.destroyed" and
// "unit2.destroyed", the heat from the two times to kill.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/files/csv_writer.h"
#include "frame/table/heat_palette.h"
#include "frame/table/pair_computer.h"
#include "frame/table/unit_row.h"

namespace calc {

enum class Winner {
    Row,      // the row unit destroys the column unit
    Column,   // the column unit destroys the row unit
    Both,     // both are destroyed at the same moment
    Neither,  // neither is ever destroyed
    Failed,   // the battle failed: see error
};

struct MatchupCell {
    std::vector<std::string> results;  // by the matrix's ResultKeys
    std::string error;
    Winner winner = Winner::Failed;
    std::string when;  // the loser's "destroyed" text; empty for Neither and Failed
    // Row unit's time to kill over the column unit's; nothing when neither can kill
    // or the battle failed. 0: only the row unit can kill, infinity: only the column unit.
    std::optional<double> ratio;
};

class MatchupMatrix {
public:
    MatchupMatrix(const ProgramInfo& program, const TableColumns& columns, const std::string& separator,
                  unsigned threads = 0);

    const std::vector<std::string>& ResultKeys() const { return computer_.ResultKeys(); }
    std::size_t Size() const { return cells_.size(); }
    // nullptr on the diagonal.
    const MatchupCell* Cell(std::size_t row, std::size_t column) const;

    // Every cell again.
    void Reset(std::span<const UnitRow> units);
    // A unit placed at `position` (units holds it already): its row and column computed.
    void Insert(std::span<const UnitRow> units, std::size_t position);
    void Erase(std::size_t position);
    // A unit's inputs changed: its row and column again, nothing else.
    void Recompute(std::span<const UnitRow> units, std::size_t position);

    // "wins 18 s", "loses 15 s", "both 20 s", "neither", "error".
    static std::string CellText(const MatchupCell& cell);
    // The ratio as text under the separator ("0.9"), "" when there is none.
    std::string RatioText(const MatchupCell& cell) const;
    static Rgb CellColor(const MatchupCell& cell) { return HeatColor(cell.ratio); }

    // The `--matchups` table of these units: header, then every ordered pair in
    // the units' order, row unit first.
    std::string Csv(std::span<const UnitRow> units, const CsvStyle& style) const;

private:
    void Compute(std::span<const UnitRow> units, std::span<const std::pair<std::size_t, std::size_t>> pairs);
    void Settle(MatchupCell& cell) const;

    std::string separator_;
    PairComputer computer_;
    std::vector<std::vector<MatchupCell>> cells_;  // [row][column]
    std::size_t destroyed1_, destroyed2_, timeToKill1_, timeToKill2_;  // result indexes
};

}  // namespace calc
