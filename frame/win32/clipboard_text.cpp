// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/clipboard_text.h"

#include <cstring>

#include "frame/win32/wide_text.h"

namespace calc {

// Moves Unicode text between strings and the Windows clipboard, closing it whenever it was opened;
// when it cannot be opened, putting does nothing and taking gives empty text.
void PutClipboardText(HWND owner, const std::string& text) {
    const std::wstring wide = Wide(text);
    if (!OpenClipboard(owner)) {
        return;
    }
    EmptyClipboard();
    // Includes the terminating null: two characters take 6 bytes.
    const std::size_t bytes = (wide.size() + 1) * sizeof(wchar_t);
    if (HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes)) {
        std::memcpy(GlobalLock(memory), wide.c_str(), bytes);
        GlobalUnlock(memory);
        // Once accepted, the memory belongs to the system; only a refused block is freed here.
        if (SetClipboardData(CF_UNICODETEXT, memory) == nullptr) {
            GlobalFree(memory);
        }
    }
    CloseClipboard();
}

std::string ClipboardText(HWND owner) {
    std::wstring text;
    if (!OpenClipboard(owner)) {
        return {};
    }
    if (HANDLE memory = GetClipboardData(CF_UNICODETEXT)) {
        if (const auto* locked = static_cast<const wchar_t*>(GlobalLock(memory))) {
            text = locked;
            GlobalUnlock(memory);
        }
    }
    CloseClipboard();
    return Utf8(text);
}

}  // namespace calc
