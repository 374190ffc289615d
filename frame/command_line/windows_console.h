// SPDX-License-Identifier: GPL-3.0-or-later
// The standard streams of a Windows program as the calculators write them.
#pragma once

#include <string>

namespace calc {

// Bytes pass as written, with no LF to CRLF translation, so a batch table or a
// printed input set sent to a file is the same as on Linux; a console shows them
// as UTF-8 ("gültiger" and not "gÃ¼ltiger").
void UseUtf8ByteStreams();

// The decimal symbol of the user's regional settings (LOCALE_SDECIMAL), its
// first character UTF-8 encoded; "." when there is none.
std::string WindowsDecimalSeparator();

}  // namespace calc
