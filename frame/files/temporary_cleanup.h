// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files that a fatal signal must not leave behind: while one is
// listed, SIGHUP, SIGINT and SIGTERM (where nothing else handles them) first
// remove it, then end the program as the signal would have. A batch run on the
// command line handles these signals itself and cleans up on its own.
#pragma once

namespace calc {

// path must stay valid until Forget. Returns false when the list is full (the
// file is then only removed by its owner).
bool RemoveOnFatalSignal(const char* path) noexcept;
void Forget(const char* path) noexcept;

}  // namespace calc
