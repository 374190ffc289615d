// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/win32/tests/program_window.h"

#include <commctrl.h>

#include <stdexcept>
#include <thread>

namespace calc::testkit {
namespace {

// Starts a built program under Wine and drives it from outside through its process handle and
// window messages. A ProgramWindow launches the program, polls until a visible top-level window of
// that process appears, and keeps it as the main window for later calls. Input is mostly posted,
// so those calls return before the program has acted, and a test must poll with WaitUntil before
// it reads a result. Console programs take a shorter path: start, wait, exit code.
struct Search {
    DWORD process;
    HWND except;
    HWND found = nullptr;
};

// A field's tooltip is a visible top-level window of the process too, shown
// whenever the pointer rests on a field; it is never the window a test waits for.
bool IsTooltip(HWND window) {
    wchar_t name[32] = {};
    GetClassNameW(window, name, 32);
    return lstrcmpiW(name, TOOLTIPS_CLASSW) == 0;
}

// Returning FALSE ends the enumeration at the first match; a null `except` excludes nothing, since
// no window handle is null.
BOOL CALLBACK FindTopLevel(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process == search->process && window != search->except && IsWindowVisible(window) && !IsTooltip(window)) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

HWND TopLevelOf(DWORD process, HWND except) {
    Search search{process, except};
    EnumWindows(FindTopLevel, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace

// Wine maps drive Z: to the Unix root, so "/tmp/a.csv" becomes "Z:\tmp\a.csv". The path must be
// absolute, and ASCII because each byte becomes one wide character.
std::wstring WinePath(const std::string& unixPath) {
    std::wstring path = L"Z:";
    for (char c : unixPath) {
        path += c == '/' ? L'\\' : static_cast<wchar_t>(c);
    }
    return path;
}

// Sends the text messages itself because GetWindowText does not read a control of another process.
// The extra character holds the terminator, and the resize to the copied length drops it again.
std::wstring TextOf(HWND window) {
    std::wstring text(static_cast<std::size_t>(SendMessageW(window, WM_GETTEXTLENGTH, 0, 0)) + 1, L'\0');
    text.resize(static_cast<std::size_t>(
        SendMessageW(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()))));
    return text;
}

// The condition is tested before the clock, so it runs at least once. Callers also use it to store
// the window they find.
bool WaitUntil(const std::function<bool()>& condition) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

namespace {

PROCESS_INFORMATION Start(const std::string& file, const std::wstring& arguments) {
    std::wstring commandLine = L"\"" + WinePath(CALC_BIN_DIR "/" + file) + L"\"";
    if (!arguments.empty()) {
        commandLine += L" " + arguments;
    }
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    // Wine once refused a start right after another program of the run ended
    // (one run in several); a second try a moment later starts it.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // CreateProcessW may write into the command line, so it needs the string's own mutable
        // buffer.
        if (CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                           &process)) {
            return process;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    throw std::runtime_error("cannot start " + file + " (error " + std::to_string(GetLastError()) + ")");
}

}  // namespace

// A program still running after 30 seconds is ended and gives -1, as `code` is read only after a
// normal end. A failed start leaves by the exception from Start.
int RunConsoleProgram(const std::string& program, const std::wstring& arguments) {
    const PROCESS_INFORMATION process = Start(program + ".com", arguments);
    DWORD code = static_cast<DWORD>(-1);
    if (WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0) {
        GetExitCodeProcess(process.hProcess, &code);
    } else {
        TerminateProcess(process.hProcess, 99);
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

ProgramWindow::ProgramWindow(const std::string& program, const std::wstring& arguments) {
    process_ = Start(program + ".exe", arguments);
    WaitForInputIdle(process_.hProcess, 10000);
    WaitUntil([this] { return (window_ = TopLevelOf(process_.dwProcessId, nullptr)) != nullptr; });
    if (window_ == nullptr) {
        throw std::runtime_error(program + " shows no window");
    }
}

ProgramWindow::~ProgramWindow() {
    // A zero timeout only asks whether the process still runs.
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        TerminateProcess(process_.hProcess, 99);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

std::wstring ProgramWindow::Title() const { return TextOf(window_); }

HWND ProgramWindow::ControlAt(const wchar_t* windowClass, int left, int top) const {
    const UINT dpi = Dpi();
    for (HWND child = GetWindow(window_, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t name[32] = {};
        GetClassNameW(child, name, 32);
        if (lstrcmpiW(name, windowClass) != 0) {
            continue;
        }
        RECT at;
        GetWindowRect(child, &at);
        MapWindowPoints(HWND_DESKTOP, window_, reinterpret_cast<POINT*>(&at), 2);
        // The match is exact, so the layout place is scaled as the window scales it: left 10 at
        // 144 DPI is looked for at 15.
        if (at.left == MulDiv(left, static_cast<int>(dpi), 96) && at.top == MulDiv(top, static_cast<int>(dpi), 96)) {
            return child;
        }
    }
    return nullptr;
}

// Selecting everything first makes the first character replace the old text; an empty text
// therefore deletes nothing.
void ProgramWindow::Type(HWND edit, const std::wstring& text) const {
    SendMessageW(edit, EM_SETSEL, 0, -1);
    for (wchar_t c : text) {
        PostMessageW(edit, WM_CHAR, c, 1);
    }
}

void ProgramWindow::PressKey(WORD key) const {
    PostMessageW(window_, WM_KEYDOWN, key, 1);
    PostMessageW(window_, WM_KEYUP, key, 0xC0000001);
}

// Posted, because a sent command that opens a modal box would block the test until the box closed.
void ProgramWindow::Command(int id) const { PostMessageW(window_, WM_COMMAND, MAKEWPARAM(id, 0), 0); }

HWND ProgramWindow::WaitForBox() const {
    HWND box = nullptr;
    WaitUntil([&] { return (box = TopLevelOf(process_.dwProcessId, window_)) != nullptr; });
    return box;
}

// GetFocus sees only the calling thread's input, so the program's main thread is queried. The
// result is null if the query fails.
HWND ProgramWindow::FocusedControl() const {
    GUITHREADINFO info = {};
    info.cbSize = sizeof info;
    GetGUIThreadInfo(process_.dwThreadId, &info);
    return info.hwndFocus;
}

// On a timeout the process is left running for the destructor to end, which also closes the
// handles.
int ProgramWindow::CloseAndWait() {
    PostMessageW(window_, WM_CLOSE, 0, 0);
    if (WaitForSingleObject(process_.hProcess, 10000) != WAIT_OBJECT_0) {
        return -1;
    }
    DWORD code = 0;
    GetExitCodeProcess(process_.hProcess, &code);
    return static_cast<int>(code);
}

}  // namespace calc::testkit
