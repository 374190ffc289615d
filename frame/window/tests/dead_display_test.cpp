// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frame/testing/run_program.h"

namespace calc {
namespace {

// A display that is set but cannot be used ends in one line and status 1, like
// an unset one, never in Qt's abort and a core dump.
TEST(DeadDisplay, IsOneLineAndExitOne) {
    const std::vector<std::vector<std::string>> kEnvironments = {
        {"QT_QPA_PLATFORM=xcb", "DISPLAY=127.0.0.1:87", "WAYLAND_DISPLAY="},
        {"QT_QPA_PLATFORM=xcb", "DISPLAY=garbage", "WAYLAND_DISPLAY="},
        {"QT_QPA_PLATFORM=garbage"},
        {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY=wayland-99"},
        {"QT_QPA_PLATFORM=", "DISPLAY=", "WAYLAND_DISPLAY="},
    };
    for (const auto& env : kEnvironments) {
        const auto run = testkit::RunProgram("colorcalc", {}, env);
        const std::string where = env.front();
        EXPECT_EQ(run.exitCode, 1) << where;
        EXPECT_EQ(run.err.find("colorcalc: no display to open the window on ("), 0u) << where << ": " << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << where << ": " << run.err;
    }
}

}  // namespace
}  // namespace calc
