// SPDX-License-Identifier: GPL-3.0-or-later
// A small modal dialog built from controls at fixed places (96-DPI units, scaled
// to the owner's DPI, in the system's message font), with the dialog manager's
// keys. The owner is disabled while it runs, as with any modal dialog.
#pragma once

#include <windows.h>

#include <functional>
#include <string>

namespace calc {

class ModalDialog {
public:
    ModalDialog(HWND owner, const std::wstring& title, int width, int height);
    virtual ~ModalDialog();
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;

    HWND Handle() const { return dialog_; }
    // A child control; id is what WM_COMMAND reports for it.
    HWND Add(const wchar_t* windowClass, const std::wstring& text, DWORD style, int left, int top, int width,
             int height, int id = 0);
    // Runs until Close(); returns when the dialog is gone.
    void Run();
    void Close();

protected:
    virtual void OnCommand(int id, int notification) = 0;
    // Messages of the dialog's own (WM_APP and above, from a worker thread).
    virtual void OnAppMessage(UINT, WPARAM, LPARAM) {}
    // The close box and Esc: the default closes.
    virtual void OnCancel() { Close(); }

private:
    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    int Scale(int pixels) const { return MulDiv(pixels, static_cast<int>(dpi_), 96); }

    HWND owner_;
    HWND dialog_ = nullptr;
    HFONT font_ = nullptr;
    UINT dpi_ = 96;
    bool running_ = false;
};

std::wstring ControlText(HWND control);

}  // namespace calc
