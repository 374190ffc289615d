// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX: past the file size limit (ulimit -f) a write fails with EFBIG, "File
// too large", and is reported like any other failed write, instead of SIGXFSZ
// ending the program silently with a temporary file left behind. A handler
// someone else installed, or an ignore inherited from the shell, stays.
#pragma once

namespace calc {

void IgnoreFileSizeSignal();

}  // namespace calc
