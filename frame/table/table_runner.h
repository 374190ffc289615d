// SPDX-License-Identifier: GPL-3.0-or-later
// A program's form with a batch row bound to a table's columns: a units table
// row, or a battle of two units, runs as a batch row runs, so its digits are the
// window's.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "frame/batch/batch_row.h"
#include "frame/form/program_info.h"

namespace calc {

class TableRunner {
public:
    // header: the field keys the cells feed, in order; separator: the form's decimal separator.
    TableRunner(const ProgramInfo& program, std::span<const std::string> header, const std::string& separator);

    // out receives the results by the row's default prints, then the error (empty
    // when the row ran); returns whether it ran.
    bool Run(std::span<const std::string> cells, std::vector<std::string>& results, std::string& error);

    // After a failed Run: the decimal separator its numbers are written with when
    // that is not the form's ("." under ","), else empty.
    std::string SeparatorOfFailure() const { return row_->SeparatorOfFailure(); }

    // The printed keys, in the order Run gives them.
    const std::vector<std::string>& ResultKeys() const { return resultKeys_; }

private:
    std::unique_ptr<TForm> form_;
    std::optional<BatchRow> row_;
    std::size_t width_;
    std::vector<std::string> resultKeys_;
    std::vector<std::string> out_;
};

}  // namespace calc
