// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/command_line/progress_bar.h"

#include <cstdio>
#include <string>

namespace calc {
namespace {

constexpr auto kRedraw = std::chrono::milliseconds(200);
constexpr int kBarWidth = 30;

std::string Duration(double seconds) {
    const auto whole = static_cast<long long>(seconds + 0.5);
    char text[32];
    if (whole >= 3600) {
        std::snprintf(text, sizeof text, "%lld:%02lld:%02lld", whole / 3600, whole / 60 % 60, whole % 60);
    } else {
        std::snprintf(text, sizeof text, "%lld:%02lld", whole / 60, whole % 60);
    }
    return text;
}

}  // namespace

ProgressBar::ProgressBar(std::ostream& terminal) : terminal_(terminal), start_(Clock::now()), lastDraw_(start_) {}

void ProgressBar::Update(std::uint64_t done, std::uint64_t total) {
    const Clock::time_point now = Clock::now();
    if (!started_) {
        // The rate counts from the first row, not from counting the input.
        started_ = true;
        start_ = now;
        lastDraw_ = now;
        return;
    }
    if (now - lastDraw_ < kRedraw && done != total) {
        return;
    }
    lastDraw_ = now;
    const double seconds = std::chrono::duration<double>(now - start_).count();
    const double rate = seconds > 0 ? static_cast<double>(done) / seconds : 0;
    std::string line = "\r";
    total = done > total ? 0 : total;  // the count was an estimate
    if (total > 0) {
        const auto filled = static_cast<int>(static_cast<double>(kBarWidth) * static_cast<double>(done) /
                                             static_cast<double>(total));
        // Appended piece by piece: GCC 12 at -O3 warns falsely (-Wrestrict, bug 105329)
        // on a literal prepended to a temporary string.
        line += '[';
        line.append(static_cast<std::size_t>(filled), '#');
        line.append(static_cast<std::size_t>(kBarWidth - filled), '.');
        line += "] ";
        line += std::to_string(done) + "/" + std::to_string(total) + " rows";
    } else {
        line += std::to_string(done) + " rows";
    }
    line += ", " + std::to_string(static_cast<long long>(rate)) + " rows/s";
    if (total > 0 && rate > 0) {
        line += ", " + Duration(static_cast<double>(total - done) / rate) + " left";
    }
    line += "\x1b[K";  // erase what a longer earlier line left
    terminal_ << line << std::flush;
    drawn_ = true;
}

void ProgressBar::Clear() {
    if (drawn_) {
        terminal_ << "\r\x1b[K" << std::flush;
        drawn_ = false;
    }
}

}  // namespace calc
