// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/matchup_matrix_model.h"

#include <QColor>

#include <algorithm>

#include "frame/window/qt_color.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// Serves a units table's pairwise results to Qt views as a square grid and words single cells as
// sentences. The model keeps just a reference to the table, which must outlive it, and reads the
// matrix afresh for each request. For tooltips data() calls MatchupDescription, which fetches the
// times to kill through ResultOf. That lookup finds the key's position among the matrix's result
// keys and reads the cell's result at the same position; an unknown key gives an empty string.
const std::string& ResultOf(const UnitsTable& table, const MatchupCell& cell, std::string_view key) {
    // Static, because the function returns a reference that must stay valid after the call.
    static const std::string kNone;
    const std::vector<std::string>& keys = table.Matrix()->ResultKeys();
    const auto found = std::ranges::find(keys, key);
    return found == keys.end() ? kNone : cell.results.at(static_cast<std::size_t>(found - keys.begin()));
}

}  // namespace

MatchupMatrixModel::MatchupMatrixModel(const UnitsTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table) {}

int MatchupMatrixModel::rowCount(const QModelIndex& parent) const {
    // A flat table has no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : static_cast<int>(table_.Matrix()->Size());
}

int MatchupMatrixModel::columnCount(const QModelIndex& parent) const { return rowCount(parent); }

QVariant MatchupMatrixModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const auto row = static_cast<std::size_t>(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const MatchupCell* cell = table_.Matrix()->Cell(row, column);
    // Without a cell, every role gets an empty variant and the view falls back to its defaults.
    if (cell == nullptr) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole: return Q(MatchupMatrix::CellText(*cell));
        case Qt::ToolTipRole: return MatchupDescription(table_, row, column);
        case Qt::BackgroundRole: return ToQColor(MatchupMatrix::CellColor(*cell));
        // Derived from the fill behind it, so the two must use the same cell colour.
        case Qt::ForegroundRole: return ToQColor(TextColorOn(MatchupMatrix::CellColor(*cell)));
        case Qt::TextAlignmentRole: return int(Qt::AlignCenter);
        default: return {};
    }
}

// The orientation is ignored: the same units run down and across, so rowCount() bounds both.
QVariant MatchupMatrixModel::headerData(int section, Qt::Orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0 || section >= rowCount()) {
        return {};
    }
    return Q(table_.Unit(static_cast<std::size_t>(section)).name);
}

// Nothing happens between the two calls because no copy is held here; change the table first, then
// call this so views ask again.
void MatchupMatrixModel::Reset() {
    beginResetModel();
    endResetModel();
}

QString MatchupDescription(const UnitsTable& table, std::size_t row, std::size_t column) {
    const MatchupCell* cell = table.Matrix()->Cell(row, column);
    if (cell == nullptr) {
        return {};
    }
    const QString first = Q(table.Unit(row).name);
    const QString second = Q(table.Unit(column).name);
    // One arg() call with both names replaces them in a single pass, so a "%2" inside a unit's
    // name stays as it is.
    QString text = QObject::tr("%1 against %2: ").arg(first, second);
    // The sentence names the loser: when the row's unit wins, the column's unit (second) is
    // destroyed. A failed cell returns its error at once, without times or ratio.
    switch (cell->winner) {
        case Winner::Row: text += QObject::tr("%1 is destroyed at %2 s.").arg(second, Q(cell->when)); break;
        case Winner::Column: text += QObject::tr("%1 is destroyed at %2 s.").arg(first, Q(cell->when)); break;
        case Winner::Both: text += QObject::tr("both are destroyed at %1 s.").arg(Q(cell->when)); break;
        case Winner::Neither: text += QObject::tr("neither is destroyed."); break;
        case Winner::Failed: return text + Q(cell->error);
    }
    text += QObject::tr(" Time to kill: %1 s against %2 s")
                .arg(Q(ResultOf(table, *cell, "unit1.time_to_kill")), Q(ResultOf(table, *cell, "unit2.time_to_kill")));
    const std::string ratio = table.Matrix()->RatioText(*cell);
    return text + (ratio.empty() ? QStringLiteral(".") : QObject::tr(" (ratio %1).").arg(Q(ratio)));
}

}  // namespace calc
