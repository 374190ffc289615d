// SPDX-License-Identifier: GPL-3.0-or-later
// battlecalc's matchup matrix as a Qt item model over the core's MatchupMatrix:
// units in the table's file order down and across, each cell who wins and when,
// painted with its heat; the tooltip says the times to kill and their ratio.
#pragma once

#include <QAbstractTableModel>

#include "frame/table/units_table.h"

namespace calc {

class MatchupMatrixModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit MatchupMatrixModel(const UnitsTable& table, QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // The table changed: shows the matrix afresh.
    void Reset();

private:
    const UnitsTable& table_;
};

// A cell's words for its tooltip: "Gunboat against Frigate: Gunboat is destroyed
// at 20 s. Time to kill: 30 s against 20 s (ratio 1.5)."
QString MatchupDescription(const UnitsTable& table, std::size_t row, std::size_t column);

}  // namespace calc
