// SPDX-License-Identifier: GPL-3.0-or-later
// A one-line progress display for a terminal: rows done, rows per second and,
// when the total is known, a bar and the time left. Redrawn a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <ostream>

namespace calc {

class ProgressBar {
public:
    explicit ProgressBar(std::ostream& terminal);
    void Update(std::uint64_t done, std::uint64_t total);  // total 0: unknown
    void Clear();  // wipes the line so later messages start clean

private:
    using Clock = std::chrono::steady_clock;
    std::ostream& terminal_;
    Clock::time_point start_;
    Clock::time_point lastDraw_;
    bool started_ = false;
    bool drawn_ = false;
};

}  // namespace calc
