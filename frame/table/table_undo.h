// SPDX-License-Identifier: GPL-3.0-or-later
// Undo and redo of a units table: each step is the rows it replaced, inserted
// or removed, by position, so that taking it back recomputes those rows only.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "frame/table/unit_row.h"

namespace calc {

// One row's change: before without after removes it, after without before inserts it.
struct RowChange {
    std::size_t position = 0;
    std::optional<UnitRow> before;
    std::optional<UnitRow> after;
};

struct TableStep {
    std::string label;               // "Edit hull", "Delete 3 units"
    std::vector<RowChange> changes;  // applied in order; taken back in reverse
};

// The step that takes `step` back.
TableStep Inverse(const TableStep& step);

class TableUndo {
public:
    void Push(TableStep step);
    void Clear();
    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }
    const std::string& UndoLabel() const;  // empty when there is none
    const std::string& RedoLabel() const;
    // The step to apply now (the inverse of the last for Undo); nothing when none.
    std::optional<TableStep> Undo();
    std::optional<TableStep> Redo();

private:
    std::vector<TableStep> done_;
    std::vector<TableStep> undone_;
};

}  // namespace calc
