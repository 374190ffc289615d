// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the window system. Qt ends a failed start (a display that does not
// answer, an unknown platform) with a fatal message and a core dump; a user
// wants one line saying what is wrong and what works instead.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The line for a missing or dead display, naming what the environment asked for.
std::string NoDisplayMessage(std::string_view executable);

// While alive, Qt's messages are held back; a fatal one prints NoDisplayMessage
// and exits with status 1. Destroying it lets the held messages through.
class WindowSystemStartGuard {
public:
    explicit WindowSystemStartGuard(std::string_view executable);
    ~WindowSystemStartGuard();
    WindowSystemStartGuard(const WindowSystemStartGuard&) = delete;
    WindowSystemStartGuard& operator=(const WindowSystemStartGuard&) = delete;
};

}  // namespace calc
