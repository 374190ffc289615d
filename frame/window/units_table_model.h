// SPDX-License-Identifier: GPL-3.0-or-later
// The units table as a Qt item model: a thin adapter over the core's UnitsTable
// in the order OrderRows gives (sort by a header, filter by text). A failed row
// shows its error in its error column and a tint; colorcalc's name cells carry
// the row's colour.
#pragma once

#include <QAbstractTableModel>

#include <vector>

#include "frame/table/row_order.h"
#include "frame/table/units_table.h"

namespace calc {

class UnitsTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit UnitsTableModel(UnitsTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    void sort(int column, Qt::SortOrder order) override;

    void SetFilter(const QString& text);
    // The table's texts changed, its rows stayed (an edit): shows it again, the
    // current cell and the selection following their units.
    void Refresh();
    // Rows came or went (add, delete, undo, open): shows it afresh; a new set of
    // columns (a file with other notes) resets the views' columns.
    void Reset();

    // The storage row shown at a view row, and back (-1 when filtered out).
    std::size_t StorageRow(int viewRow) const { return order_.at(static_cast<std::size_t>(viewRow)); }
    int ViewRow(std::size_t storageRow) const;

signals:
    // An edit the table refused, in words.
    void Refused(const QString& why);
    // The table's units or texts changed.
    void TableChanged();

private:
    UnitsTable& table_;
    RowOrderRequest request_;
    std::vector<std::size_t> order_;
    bool swatches_;
    int columns_;  // as the views know them: a file with other notes changes them
};

}  // namespace calc
