// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/field_width.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "frame/form/form.h"
#include "frame/numbers/numbers.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// A bound past this is no text anyone types into a narrow box ("1.7976931348623157E308").
constexpr double kLargestSizedBound = 1e9;

int TextWidth(HDC dc, const std::wstring& text) {
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

int FittingFieldWidth(HWND field, const TForm& form, const TEdit& edit, UINT dpi) {
    const FieldEntry* entry = FindFieldEntry(form.Fields(), edit.Name());
    // An infinite bound fails this test too, while a bound of exactly 1e9 is still measured.
    if (entry == nullptr || std::fabs(entry->domain.lowest) > kLargestSizedBound ||
        std::fabs(entry->domain.highest) > kLargestSizedBound) {
        return 0;
    }
    const std::string& separator = form.Settings().decimalSeparator;
    // A field with the domain 0 to 255 and the initial text 128 is measured for "128", "0" and
    // "255", and the widest counts. Bounds are formatted with the form's own decimal separator.
    const std::vector<std::string> texts = {std::string(edit.Layout().text), FormatNumber(entry->domain.lowest, separator),
                                            FormatNumber(entry->domain.highest, separator)};
    HDC dc = GetDC(field);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(field, WM_GETFONT, 0, 0)));
    int widest = 0;
    for (const std::string& text : texts) {
        widest = std::max(widest, TextWidth(dc, Wide(text)));
    }
    SelectObject(dc, old);
    ReleaseDC(field, dc);
    // The left margin comes back in the low word and the right one in the high word.
    const LRESULT margins = SendMessageW(field, EM_GETMARGINS, 0, 0);
    // At 96 DPI, where the two metrics are 1 and 2, this adds 2 pixels for the caret and 4 for
    // both edges.
    const int caret = GetSystemMetricsForDpi(SM_CXBORDER, dpi) + 1;
    const int border = 2 * GetSystemMetricsForDpi(SM_CXEDGE, dpi);
    return widest + LOWORD(margins) + HIWORD(margins) + caret + border;
}

}  // namespace calc
