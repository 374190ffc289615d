// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/message_font.h"

namespace calc {

LOGFONTW MessageLogFont(UINT dpi) {
    NONCLIENTMETRICSW metrics = {};
    metrics.cbSize = sizeof metrics;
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

}  // namespace calc
