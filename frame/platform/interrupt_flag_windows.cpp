// SPDX-License-Identifier: GPL-3.0-or-later
// Windows has no SIGINT delivery worth the name: Ctrl+C and Ctrl+Break reach the
// console control handler, on a thread of their own. Both count as SIGINT, so
// the exit status is the documented 130.
#include "frame/platform/interrupt_flag.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace calc {
namespace {

std::atomic<int> gInterrupted{0};

BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
        gInterrupted = SIGINT;
        return TRUE;
    }
    return FALSE;  // closing the console or logging off ends the process as usual
}

}  // namespace

InterruptFlag::InterruptFlag() {
    gInterrupted = 0;
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

InterruptFlag::~InterruptFlag() { SetConsoleCtrlHandler(OnConsoleControl, FALSE); }

int InterruptFlag::Signal() { return gInterrupted; }

}  // namespace calc
