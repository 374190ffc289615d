// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/window/units_table_model.h"

#include <QColor>

#include <algorithm>

#include "frame/table/row_swatch.h"
#include "frame/window/qt_color.h"
#include "frame/window/qtwindow.h"

namespace calc {
namespace {

// A failed row's tint, light enough for dark text and visible in a dark scheme.
const QColor kFailedTint(255, 205, 200);

}  // namespace

// The table is held by reference and must outlive the model. The column count is a copy on
// purpose: the views go by it until Reset announces a new one.
UnitsTableModel::UnitsTableModel(UnitsTable& table, QObject* parent)
    : QAbstractTableModel(parent), table_(table), swatches_(HasSwatches(table)),
      columns_(static_cast<int>(table.ColumnCount())) {
    order_ = OrderRows(table_, request_);
}

// Qt asks for the children of cells too; a flat table has to answer 0 for them.
int UnitsTableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

int UnitsTableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : columns_;
}

QVariant UnitsTableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    // Views count rows in the shown order, the table in its own. Each access to the table goes
    // through this mapping, which throws for a row past the end.
    const std::size_t row = StorageRow(index.row());
    const auto column = static_cast<std::size_t>(index.column());
    const bool failed = !table_.Error(row).empty();
    switch (role) {
        case Qt::DisplayRole:
        // The editor opens with the same text the cell shows.
        case Qt::EditRole: return Q(table_.Cell(row, column));
        case Qt::ToolTipRole: return failed ? Q(table_.Error(row)) : QVariant();
        case Qt::TextAlignmentRole:
            return table_.AlignsRight(column) ? QVariant(Qt::AlignRight | Qt::AlignVCenter) : QVariant();
        case Qt::DecorationRole:
            if (swatches_ && column == 0) {
                const std::optional<Rgb> swatch = RowSwatch(table_, row);
                return swatch ? QVariant(ToQColor(*swatch)) : QVariant();
            }
            return {};
        case Qt::BackgroundRole:
            // Only the error cell of a failed row is tinted. The black text below goes with it,
            // since a dark scheme's light text would be hard to read on the light tint.
            return failed && table_.KindOf(column) == ColumnKind::Error ? QVariant(kFailedTint) : QVariant();
        case Qt::ForegroundRole:
            return failed && table_.KindOf(column) == ColumnKind::Error ? QVariant(QColor(Qt::black)) : QVariant();
        default: return {};
    }
}

QVariant UnitsTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) {
        return {};
    }
    if (orientation == Qt::Vertical) {
        // Numbers the shown position, not the unit: after a sort the top row is still 1.
        return section + 1;
    }
    return Q(table_.ColumnName(static_cast<std::size_t>(section)));
}

Qt::ItemFlags UnitsTableModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags flags = QAbstractTableModel::flags(index);
    if (index.isValid() && table_.IsEditable(static_cast<std::size_t>(index.column()))) {
        flags |= Qt::ItemIsEditable;
    }
    return flags;
}

// The table decides: an empty answer means it took the text, otherwise the answer is the reason,
// which goes out as a signal while the old text stays.
bool UnitsTableModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole) {
        return false;
    }
    const auto column = static_cast<std::size_t>(index.column());
    const std::string why = table_.SetCell(StorageRow(index.row()), column, value.toString().toStdString());
    if (!why.empty()) {
        emit Refused(Q(why));
        return false;
    }
    // A full refresh, not one changed cell: the edit may move the row in the sort, drop it from
    // the filter or change its error.
    Refresh();
    return true;
}

void UnitsTableModel::sort(int column, Qt::SortOrder order) {
    // Qt passes -1 for "no sorting", which becomes an empty request.
    request_.column = column < 0 ? std::nullopt : std::optional<std::size_t>(static_cast<std::size_t>(column));
    request_.descending = order == Qt::DescendingOrder;
    Refresh();
}

void UnitsTableModel::SetFilter(const QString& text) {
    request_.filter = text.toStdString();
    Refresh();
}

void UnitsTableModel::Refresh() {
    // A sort or a filter moves rows around: the layout changes, persistent
    // indexes (the current cell, the selection) follow their units.
    emit layoutAboutToBeChanged();
    const QModelIndexList before = persistentIndexList();
    std::vector<std::size_t> storage;
    for (const QModelIndex& index : before) {
        // Remembers the unit behind each index while the old order still stands. SIZE_MAX marks an
        // index past the end, which gets no new place.
        storage.push_back(index.row() < static_cast<int>(order_.size()) ? StorageRow(index.row()) : SIZE_MAX);
    }
    order_ = OrderRows(table_, request_);
    QModelIndexList after;
    for (std::size_t i = 0; i < storage.size(); ++i) {
        // If the order goes from 0, 1, 2 to 2, 0, 1, an index on view row 0 (unit 0) moves to view
        // row 1. A unit the filter now hides gives -1, and its index becomes invalid.
        const int row = storage[i] == SIZE_MAX ? -1 : ViewRow(storage[i]);
        after << (row < 0 ? QModelIndex() : index(row, before[static_cast<int>(i)].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged();
    emit TableChanged();
}

// Unlike Refresh it cannot carry indexes along: after an add or a delete, the same storage row may
// hold another unit.
void UnitsTableModel::Reset() {
    if (table_.ColumnCount() == static_cast<std::size_t>(columns_)) {
        // The same columns: a layout change keeps the header's widths and order;
        // the rows' positions moved, so no index survives it.
        emit layoutAboutToBeChanged();
        const QModelIndexList before = persistentIndexList();
        order_ = OrderRows(table_, request_);
        // A list of equal length filled with invalid indexes, so the current cell and the
        // selection are dropped.
        changePersistentIndexList(before, QModelIndexList(before.size()));
        emit layoutChanged();
    } else {
        // Must come before columns_ changes, since the views may still ask for the old shape until
        // then.
        beginResetModel();
        columns_ = static_cast<int>(table_.ColumnCount());
        order_ = OrderRows(table_, request_);
        endResetModel();
    }
    emit TableChanged();
}

// A linear search through the shown rows; -1 when the filter hides the unit.
int UnitsTableModel::ViewRow(std::size_t storageRow) const {
    const auto found = std::ranges::find(order_, storageRow);
    return found == order_.end() ? -1 : static_cast<int>(found - order_.begin());
}

}  // namespace calc
