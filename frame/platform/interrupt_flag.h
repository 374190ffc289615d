// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C (or a polite kill) asks a long run to stop between rows, so it can
// remove its temporary file and leave the old output as it was. While an
// InterruptFlag lives, the request is noted instead of ending the process.
#pragma once

namespace calc {

class InterruptFlag {
public:
    InterruptFlag();
    ~InterruptFlag();
    InterruptFlag(const InterruptFlag&) = delete;
    InterruptFlag& operator=(const InterruptFlag&) = delete;

    // The signal that asked to stop (SIGINT for Ctrl+C), 0 while none has.
    static int Signal();
};

}  // namespace calc
