// SPDX-License-Identifier: GPL-3.0-or-later
// The window of a calculator as native Win32 controls, built from its form's
// layout table: edits, labels, buttons and group boxes at the table's places,
// scaled to the monitor's DPI, in the system's message font. The form holds the
// field texts; the controls mirror them around each press.
#pragma once

#include <windows.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace calc {

class CalculatorWindow {
public:
    // Creates the window hidden; Show() puts it on the screen.
    explicit CalculatorWindow(TForm& form, HMENU menu = nullptr);
    ~CalculatorWindow();
    CalculatorWindow(const CalculatorWindow&) = delete;
    CalculatorWindow& operator=(const CalculatorWindow&) = delete;

    HWND Handle() const { return window_; }
    TForm& Form() const { return form_; }
    // The control of a layout name (EditN, ButtonN, ...), null if there is none.
    HWND Control(std::string_view name) const;

    void Show(int showCommand);
    // The controls' texts into the form, and the form's texts into the controls.
    // Typing reaches the form as it happens; TakeFieldTexts is for a window that
    // has not run its messages since.
    void TakeFieldTexts();
    void ShowFormTexts();

    // Runs a button's handler as a click does; a fault shows in the error box,
    // then the field the user has to correct gets the focus, its text selected.
    void Press(std::string_view button);
    // True while a handler or its error box runs; a close request waits for it.
    bool Busy() const { return busy_; }
    // Whether the last press ended in the error box.
    bool LastPressFailed() const { return lastPressFailed_; }

    // The window's messages that its owner handles first (menus, files dropped,
    // closing); returns true when it handled the message and sets result.
    using MessageHook = std::function<bool(UINT message, WPARAM, LPARAM, LRESULT& result)>;
    void SetMessageHook(MessageHook hook) { hook_ = std::move(hook); }
    // Called after every press, once its error box (if any) is closed.
    void SetAfterPress(std::function<void()> afterPress) { afterPress_ = std::move(afterPress); }

    // The client area as drawn now, 32-bit top-down BGRA rows.
    struct Image {
        int width = 0, height = 0;
        std::vector<unsigned char> pixels;
    };
    Image Render();

    // Closes the window now, or once the running press is over.
    void Close();

private:
    struct Placed {
        const TControl* control;
        HWND handle;
        RECT at96;  // window client coordinates at 96 DPI
    };

    static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void CreateControls();
    void ApplyDpi(UINT dpi);
    bool CoveredByLaterBox(const TControl& control) const;
    void FocusFirstStop();
    void SelectAllIn(HWND control);
    int Scale(int pixels) const;

    TForm& form_;
    HWND window_ = nullptr;
    HFONT font_ = nullptr;
    UINT dpi_ = 96;
    std::vector<Placed> controls_;
    HWND lastFocus_ = nullptr;
    bool busy_ = false;
    bool lastPressFailed_ = false;
    bool closeWaiting_ = false;
    MessageHook hook_;
    std::function<void()> afterPress_;
};

}  // namespace calc
