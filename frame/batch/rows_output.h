// SPDX-License-Identifier: GPL-3.0-or-later
// Where a run's rows go once a buffer of them is full: the output file, the
// standard output descriptor written so that a stop still gets through, or the
// stream a caller gave. Batch runs and matchups write through this one rule.
#pragma once

#include <optional>
#include <ostream>
#include <string>

#include "frame/files/atomic_file.h"

namespace calc {

// Writes and empties `rows`; throws std::runtime_error when it cannot be written,
// Stopped when stopFd became readable while waiting.
void WriteRows(std::string& rows, std::optional<AtomicFile>& file, int outputFd, int stopFd, std::ostream& stream);

}  // namespace calc
