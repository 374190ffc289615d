// SPDX-License-Identifier: GPL-3.0-or-later
// The Batch run dialog's decisions, the same in every view: where each row
// starts, the sweeps typed one per line, and what a run from the window's
// texts writes, so that its output runs again with --batch to the same rows.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "frame/batch/batch_run.h"

namespace calc {

enum class BatchBase { WindowTexts, InitialTexts, InputSetFile };
// What the user sees is what the rows start from.
inline constexpr BatchBase kDefaultBatchBase = BatchBase::WindowTexts;

// The sweeps of a text box, one NAME=FROM:TO:STEP a line, blank lines skipped.
std::vector<std::string> SweepLines(std::string_view text);

// The field keys the rows themselves set: the CSV's header names, or each sweep's NAME.
std::vector<std::string> FieldsTheRowsSet(const TForm& form, const BatchRequest& request);

// Every row starts from the window's texts, but for the fields the rows set (the
// CSV's cell wins, an empty one too). The other inputs that differ from their
// initial texts are written first in every row, each field once, then what was
// asked to be printed.
void StartFromWindowTexts(const TForm& form, BatchRequest& request);

}  // namespace calc
