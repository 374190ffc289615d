// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/table_undo.h"

namespace calc {

// Keeps a stack of done steps and one of undone steps, and hands the caller the step to apply; no
// table is touched here. Undo moves the last step across and returns its inverse, Redo moves it
// back and returns it as recorded. Pushing a new step empties the undone stack, whose positions
// were recorded for rows that may since have changed.
TableStep Inverse(const TableStep& step) {
    TableStep inverse{step.label, {}};
    // Later changes shift the positions of earlier ones, so they go first: after inserting at 1
    // and then at 0, removing 0 puts the first row back at 1.
    for (auto change = step.changes.rbegin(); change != step.changes.rend(); ++change) {
        inverse.changes.push_back({change->position, change->after, change->before});
    }
    return inverse;
}

void TableUndo::Push(TableStep step) {
    done_.push_back(std::move(step));
    undone_.clear();
}

void TableUndo::Clear() {
    done_.clear();
    undone_.clear();
}

const std::string& TableUndo::UndoLabel() const {
    // The label is returned by reference, so the empty case needs a string that outlives the call.
    static const std::string kNone;
    return done_.empty() ? kNone : done_.back().label;
}

const std::string& TableUndo::RedoLabel() const {
    static const std::string kNone;
    return undone_.empty() ? kNone : undone_.back().label;
}

std::optional<TableStep> TableUndo::Undo() {
    if (done_.empty()) {
        return std::nullopt;
    }
    undone_.push_back(std::move(done_.back()));
    done_.pop_back();
    return Inverse(undone_.back());
}

std::optional<TableStep> TableUndo::Redo() {
    if (undone_.empty()) {
        return std::nullopt;
    }
    done_.push_back(std::move(undone_.back()));
    undone_.pop_back();
    return done_.back();
}

}  // namespace calc
