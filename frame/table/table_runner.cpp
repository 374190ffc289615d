// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/table/table_runner.h"

#include "frame/table/table_columns.h"

namespace calc {

// Binds one batch row to a form of its own and reuses both, with one output buffer, from run to
// run. The separator is set before the row is made, and the columns are bound before the header is
// asked for. That header ends with the error column, which is dropped so that the keys match the
// results Run hands out.
TableRunner::TableRunner(const ProgramInfo& program, std::span<const std::string> header, const std::string& separator)
    : form_(program.createForm()), width_(header.size()) {
    form_->Settings().decimalSeparator = separator;
    row_.emplace(*form_, std::vector<std::string>{kTablePress}, std::vector<std::string>{});
    row_->BindColumns(header);
    resultKeys_ = row_->OutputHeader({});
    resultKeys_.pop_back();  // "error"
}

bool TableRunner::Run(std::span<const std::string> cells, std::vector<std::string>& results, std::string& error) {
    const bool ran = row_->Run(cells, out_);
    // Skips the first width_ texts and the error at the end: with 2 header cells and 1 result,
    // only index 2 of 4 is copied.
    results.assign(out_.begin() + static_cast<std::ptrdiff_t>(width_), out_.end() - 1);
    error = std::move(out_.back());
    return ran;
}

}  // namespace calc
