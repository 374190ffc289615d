// SPDX-License-Identifier: GPL-3.0-or-later
// A thread that starts at 53-bit x87 precision, as every thread made by
// CreateThread or _beginthreadex does on Windows: computing code run on it must
// set the control word itself to give the digits of the main thread.
#pragma once

#include <cstdint>
#include <functional>

#include "frame/numbers/fpu.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <thread>
#endif

namespace calc::testkit {

inline constexpr std::uint16_t kDoubleControlWord = 0x027F;  // 53-bit precision, else as kExtendedControlWord

// Runs body on such a thread and waits for it; returns the control word the
// thread started with.
inline std::uint16_t RunOnThreadAt53Bits(const std::function<void()>& body) {
    struct Start {
        const std::function<void()>& body;
        std::uint16_t controlWord = 0;
    } start{body};
#ifdef _WIN32
    // Windows' own thread start: no precision is set for us.
    const auto run = [](void* parameter) -> DWORD {
        auto& state = *static_cast<Start*>(parameter);
        state.controlWord = X87ControlWord();
        state.body();
        return 0;
    };
    const HANDLE thread = CreateThread(nullptr, 0, run, &start, 0, nullptr);
    if (thread == nullptr) {
        return 0;
    }
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
#else
    // POSIX threads inherit the creator's control word: put the new thread
    // where a Windows thread starts.
    std::thread([&start] {
        SetX87ControlWord(kDoubleControlWord);
        start.controlWord = X87ControlWord();
        start.body();
    }).join();
#endif
    return start.controlWord;
}

}  // namespace calc::testkit
