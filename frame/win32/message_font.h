// SPDX-License-Identifier: GPL-3.0-or-later
// The system's message font, the one the windows and their lists draw their
// texts in, and how wide a text is in it.
#pragma once

#include <windows.h>

#include <string>

namespace calc {

// Its description at the given DPI.
LOGFONTW MessageLogFont(UINT dpi);
// A font object of it; the caller deletes it.
HFONT MessageFont(UINT dpi);

// The advance of a text in the font selected into the DC.
int TextAdvance(HDC dc, const std::wstring& text);
// The height of a control's text wrapped at words to the width, in the font.
int WrappedTextHeight(HWND control, HFONT font, int width);

}  // namespace calc
