// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/field_tooltips.h"

#include <commctrl.h>

#include "frame/session/field_tooltip.h"
#include "frame/win32/calculator_window.h"
#include "frame/win32/wide_text.h"

namespace calc {
namespace {

// Beyond this a tooltip would be pages long: it gives the length instead.
constexpr std::size_t kLongestShownText = 4096;
// Long enough to read a three-line tooltip.
constexpr int kShowMilliseconds = 20000;

// Whether the edit's width shows the whole text in its own font.
FieldShown Shown(HWND edit, const std::wstring& text) {
    // Tested first, so a huge text is never measured. A text of 5000 UTF-16 units is reported as
    // "5000 characters"; one of exactly 4096 is still measured.
    if (text.size() > kLongestShownText) {
        return {.wholeText = false, .lengthHint = std::to_string(text.size()) + " characters"};
    }
    RECT room = {};
    // The formatting rectangle leaves out the border and margins, so it is the room the text
    // really has.
    SendMessageW(edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&room));
    HDC dc = GetDC(edit);
    // A fresh device context holds the system font, so the edit's own font is selected for
    // measuring and the old one put back before release.
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(edit, WM_GETFONT, 0, 0)));
    SIZE size = {};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    ReleaseDC(edit, dc);
    return {.wholeText = size.cx <= room.right - room.left};
}

}  // namespace

FieldTooltips::FieldTooltips(CalculatorWindow& window, const ResultFreshness& freshness)
    : window_(window), freshness_(freshness) {
    HINSTANCE instance = GetModuleHandleW(nullptr);
    tooltip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                               CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, window.Handle(), nullptr,
                               instance, nullptr);
    if (tooltip_ == nullptr) {
        return;  // a window without tooltips still works
    }
    for (const TEdit* edit : window.Form().Edits()) {
        TTTOOLINFOW tool = {};
        tool.cbSize = sizeof tool;
        // The tool is named by the edit's window handle, and the control subclasses that edit to
        // see the mouse itself, so no messages need relaying.
        tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
        tool.hwnd = window.Handle();
        tool.uId = reinterpret_cast<UINT_PTR>(window.Control(edit->Name()));
        tool.hinst = instance;
        // No text is stored: the control sends TTN_GETDISPINFOW to tool.hwnd when it needs one,
        // which OnNotify answers.
        tool.lpszText = LPSTR_TEXTCALLBACKW;
        if (tool.uId != 0) {
            SendMessageW(tooltip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
        }
    }
    // Lines break where the text says, not at the control's whim.
    SendMessageW(tooltip_, TTM_SETMAXTIPWIDTH, 0, 32767);
    SendMessageW(tooltip_, TTM_SETDELAYTIME, TTDT_AUTOPOP, kShowMilliseconds);
}

FieldTooltips::~FieldTooltips() {
    if (tooltip_ != nullptr) {
        DestroyWindow(tooltip_);
    }
}

// Finds the edit whose control is this window; a handle that belongs to no edit gives an empty
// text.
std::wstring FieldTooltips::TextFor(HWND field) const {
    const TForm& form = window_.Form();
    for (const TEdit* edit : form.Edits()) {
        if (window_.Control(edit->Name()) == field) {
            return Wide(FieldTooltip(form, *edit, freshness_, Shown(field, Wide(edit->Text()))));
        }
    }
    return {};
}

bool FieldTooltips::OnNotify(LPARAM lParam) {
    auto* request = reinterpret_cast<NMTTDISPINFOW*>(lParam);
    if (tooltip_ == nullptr || request->hdr.hwndFrom != tooltip_ || request->hdr.code != TTN_GETDISPINFOW) {
        return false;
    }
    // With TTF_IDISHWND, idFrom is the edit's handle. The text goes into a member because the
    // control reads the pointer after this call has returned.
    shown_ = TextFor(reinterpret_cast<HWND>(request->hdr.idFrom));
    request->lpszText = shown_.data();
    return true;
}

}  // namespace calc
