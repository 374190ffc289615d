// SPDX-License-Identifier: GPL-3.0-or-later
// One batch row on a form: fields back to the base texts, the row's non-empty
// cells typed into their fields, the presses in order, then the printed texts,
// or the error as the error box shows it and no result at all.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace calc {

// What a run prints when no names are given: every field and result no field
// shows that the pressed buttons write or compute, in the field table's order.
std::vector<std::string> DefaultPrints(const TForm& form, const std::vector<std::string>& presses);

class BatchRow {
public:
    // The form's current texts are the base every row starts from. presses and
    // prints are checked names (fields, or results no field shows); no prints
    // means every result a pressed button writes or computes.
    BatchRow(TForm& form, std::vector<std::string> presses, std::vector<std::string> prints);

    // Reads a header: a column naming an input field (key or EditN) feeds it; a
    // result and "error", as a run's output has them, are left out and written
    // anew, so an output runs again to the same rows; any other passes through.
    // Throws std::invalid_argument, with a message for the user, for a column
    // that looks meant as a field but names none (the closest key, spaces around
    // a name, another delimiter), a field named twice, and a header that names
    // no field at all.
    void BindColumns(std::span<const std::string> header);

    // The output header: the input's columns but the recomputed ones, the
    // printed names, "error".
    std::vector<std::string> OutputHeader(std::span<const std::string> header) const;

    // Runs one row; `out` receives the output row. Returns false if the row failed.
    bool Run(std::span<const std::string> cells, std::vector<std::string>& out);

    // After a failed Run: the decimal separator its numbers are written with when
    // that is not the form's ("." under ","), else empty.
    std::string SeparatorOfFailure() const;

private:
    bool HasOtherSeparatorNumber(std::span<const std::string> cells) const;

    TForm& form_;
    // The texts every row starts from, held by field so that the restore before
    // each row looks nothing up: it is the batch run's inner loop.
    std::vector<std::pair<TEdit*, std::string>> base_;
    std::vector<std::string> presses_;
    std::vector<std::string> printNames_;
    // Each printed name: a field, or a result computed after the presses.
    struct Printed {
        const TEdit* field = nullptr;
        const DerivedResult* derived = nullptr;
    };
    std::vector<Printed> printed_;
    std::vector<TEdit*> columns_;  // nullptr: a pass-through or recomputed column
    std::vector<bool> recomputed_;  // a result or error column, left out of the output
    bool failedOnSeparator_ = false;
};

}  // namespace calc
