// SPDX-License-Identifier: GPL-3.0-or-later
// The window's undo and redo: each step is a change of field texts (reset,
// paste row, open, a dialog's apply), the texts before and after as a whole.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "frame/form/field_snapshot.h"

namespace calc {

class UndoHistory {
public:
    // The change is made: `after` is what the fields hold now.
    void Record(FieldSnapshot before, FieldSnapshot after) {
        done_.push_back({std::move(before), std::move(after)});
        undone_.clear();
    }

    bool CanUndo() const { return !done_.empty(); }
    bool CanRedo() const { return !undone_.empty(); }

    // The texts to show; what the user typed since the step is part of it.
    std::optional<FieldSnapshot> Undo(FieldSnapshot current) {
        if (done_.empty()) {
            return std::nullopt;
        }
        Step step = std::move(done_.back());
        done_.pop_back();
        step.after = std::move(current);
        undone_.push_back(step);
        return step.before;
    }

    std::optional<FieldSnapshot> Redo() {
        if (undone_.empty()) {
            return std::nullopt;
        }
        Step step = std::move(undone_.back());
        undone_.pop_back();
        done_.push_back(step);
        return step.after;
    }

private:
    struct Step {
        FieldSnapshot before;
        FieldSnapshot after;
    };
    std::vector<Step> done_;
    std::vector<Step> undone_;
};

}  // namespace calc
