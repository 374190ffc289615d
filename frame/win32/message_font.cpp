// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/message_font.h"

namespace calc {

// Gets the system's message font for a DPI, as a description or a font object, and measures texts
// in a given font, on one line or wrapped.
LOGFONTW MessageLogFont(UINT dpi) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
    // If the lookup for this DPI fails, the font comes without scaling to it.
    if (!SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0, dpi)) {
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, metrics.cbSize, &metrics, 0);
    }
    return metrics.lfMessageFont;
}

HFONT MessageFont(UINT dpi) {
    const LOGFONTW font = MessageLogFont(dpi);
    return CreateFontIndirectW(&font);
}

int TextAdvance(HDC dc, const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

int WrappedTextHeight(HWND control, HFONT font, int width) {
    const int length = GetWindowTextLengthW(control);
    std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
    text.resize(static_cast<std::size_t>(GetWindowTextW(control, text.data(), length + 1)));
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, font);
    RECT room = {0, 0, width, 0};
    // DT_CALCRECT draws nothing and only moves room.bottom down to the wrapped height; DT_NOPREFIX
    // counts an '&' as a visible character.
    DrawTextW(dc, text.c_str(), static_cast<int>(text.size()), &room, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return room.bottom;
}

}  // namespace calc
