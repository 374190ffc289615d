// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/console_escapes.h"

#include <windows.h>

namespace calc {

bool StandardErrorTakesEscapes() {
    const HANDLE error = GetStdHandle(STD_ERROR_HANDLE);
    DWORD mode = 0;
    // A file, a pipe or NUL has no console mode: no progress line there.
    if (error == nullptr || error == INVALID_HANDLE_VALUE || GetConsoleMode(error, &mode) == 0) {
        return false;
    }
    return (mode & ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0 ||
           SetConsoleMode(error, mode | ENABLE_VIRTUAL_TERMINAL_PROCESSING) != 0;
}

}  // namespace calc
