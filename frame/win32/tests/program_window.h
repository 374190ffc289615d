// SPDX-License-Identifier: GPL-3.0-or-later
// A calculator program started as the user starts it, and its window as another
// program sees it: found by process, driven with posted keys and messages.
#pragma once

#include <windows.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace calc::testkit {

class ProgramWindow {
public:
    // Starts PROGRAM.exe from the build with the arguments and waits for its window.
    ProgramWindow(const std::string& program, const std::wstring& arguments = {});
    ~ProgramWindow();  // ends the process if it still runs

    HWND Window() const { return window_; }
    std::wstring Title() const;
    UINT Dpi() const { return GetDpiForWindow(window_); }
    // The child control of a window class ("Edit", "Static", "Button") at a place
    // of the layout table (96-DPI client coordinates).
    HWND ControlAt(const wchar_t* windowClass, int left, int top) const;

    // Types text into a field as the keyboard would, over its whole text.
    void Type(HWND edit, const std::wstring& text) const;
    void PressKey(WORD key) const;
    void Command(int id) const;
    // The top-level window of the process other than the main one (a message box).
    HWND WaitForBox() const;
    HWND FocusedControl() const;

    // Asks the window to close and returns the exit code; -1 on a timeout.
    int CloseAndWait();

private:
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

std::wstring TextOf(HWND window);

// Runs PROGRAM.com (the console twin) from the build to its end; its exit code,
// -1 when it could not start or did not end in time.
int RunConsoleProgram(const std::string& program, const std::wstring& arguments);

// Polls until the condition holds or five seconds pass; returns whether it held.
bool WaitUntil(const std::function<bool()>& condition);

// A path of the build's Unix tree as Wine's Windows programs see it.
std::wstring WinePath(const std::string& unixPath);

}  // namespace calc::testkit
