// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/standard_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace calc {
namespace {

// The console's code page outlives the program: the next program in the
// window gets back the one it had.
UINT gConsoleCodePage = 0;

void RestoreConsoleCodePage() { SetConsoleOutputCP(gConsoleCodePage); }

}  // namespace

bool PrepareStandardStreams() {
    gConsoleCodePage = GetConsoleOutputCP();
    if (gConsoleCodePage != 0 && gConsoleCodePage != CP_UTF8 && SetConsoleOutputCP(CP_UTF8)) {
        std::atexit(RestoreConsoleCodePage);
    }
    for (std::FILE* stream : {stdin, stdout, stderr}) {
        _setmode(_fileno(stream), _O_BINARY);
    }
    // A program started without standard output (from a service, say) has no
    // handle there; the C library then drops what is written.
    return _get_osfhandle(_fileno(stdout)) >= 0;
}

}  // namespace calc
