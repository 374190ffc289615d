// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams made ready for a command-line run, once at its start.
#pragma once

namespace calc {

// POSIX: a closed standard stream is reopened on /dev/null, since it would hand
// its number to the next file opened and text meant for the terminal would land
// there, and output past the file size limit is a reported error. Windows: bytes pass as written (no LF to CRLF translation, so a table
// or input set sent to a file is the same as on Linux) and a console shows them
// as UTF-8. Returns whether standard output is open.
bool PrepareStandardStreams();

}  // namespace calc
