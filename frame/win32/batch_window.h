// SPDX-License-Identifier: GPL-3.0-or-later
// File > Batch run...: a CSV file or sweeps run through the program's handlers on
// a worker thread, with progress and Cancel, into an output file.
#pragma once

namespace calc {

class DocumentWindow;

void RunBatchDialog(DocumentWindow& window);

}  // namespace calc
