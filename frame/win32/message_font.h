// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message font, the one the windows draw their texts in.
#pragma once

#include <windows.h>

namespace calc {

// Its description at the given DPI.
LOGFONTW MessageLogFont(UINT dpi);
// A font object of it; the caller deletes it.
HFONT MessageFont(UINT dpi);

}  // namespace calc
