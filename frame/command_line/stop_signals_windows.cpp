// SPDX-License-Identifier: GPL-3.0-or-later
// Windows delivers Ctrl+C and Ctrl+Break to the console control handler, on a
// thread of its own. Both count as SIGINT, so the exit status is the documented
// 130; closing the console or logging off ends the process as usual. A read or
// write the run's thread is blocked in (a FIFO or pipe that never becomes
// ready, which no poll can watch here) is cancelled, so the stop gets through.
#include "frame/command_line/stop_signals.h"

#include <windows.h>

#include <atomic>
#include <csignal>

namespace calc {
namespace {

std::atomic<int> gSignal{0};
std::atomic<const StopPipe*> gPipe{nullptr};  // set while the handler is installed
std::atomic<HANDLE> gRunThread{nullptr};        // the thread whose blocking I/O a stop cancels

BOOL WINAPI OnConsoleControl(DWORD event) {
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) {
        return FALSE;
    }
    gSignal = SIGINT;
    if (const StopPipe* pipe = gPipe.load()) {
        pipe->Raise();
    }
    if (const HANDLE thread = gRunThread.load()) {
        CancelSynchronousIo(thread);  // nothing pending: harmless
    }
    return TRUE;
}

}  // namespace

StopSignals::StopSignals() {
    gSignal = 0;
    gPipe = &pipe_;
    HANDLE thread = nullptr;
    if (DuplicateHandle(GetCurrentProcess(), GetCurrentThread(), GetCurrentProcess(), &thread, 0, FALSE,
                        DUPLICATE_SAME_ACCESS)) {
        gRunThread = thread;
    }
    SetConsoleCtrlHandler(OnConsoleControl, TRUE);
}

StopSignals::~StopSignals() {
    SetConsoleCtrlHandler(OnConsoleControl, FALSE);
    gPipe = nullptr;
    if (const HANDLE thread = gRunThread.exchange(nullptr)) {
        CloseHandle(thread);
    }
}

int StopSignals::Signal() const { return gSignal; }

}  // namespace calc
