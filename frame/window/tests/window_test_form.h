// SPDX-License-Identifier: GPL-3.0-or-later
// The small test calculator (frame/testing/test_form.h) as a program of the Qt
// view, and a window too large for the offscreen screen.
#pragma once

#include "frame/testing/test_form.h"
#include "frame/window/program.h"

namespace calc::testkit {

// A window larger than the offscreen screen, to check placement: its controls
// reach its far corner.
inline constexpr ControlLayout kLargeControls[] = {
    {ControlKind::Edit, "Edit1", 8, 24, 65, 21, 0, "0"},
    {ControlKind::Edit, "Edit2", 80, 24, 65, 21, 1, "0"},
    {ControlKind::Edit, "Edit3", 152, 24, 65, 21, 2, "1"},
    {ControlKind::Edit, "Edit4", 8, 60, 65, 21, 4, "0"},
    {ControlKind::Edit, "Edit5", 1300, 1200, 65, 21, 3, "0"},
    {ControlKind::Button, "Button1", 8, 100, 75, 25, 5, "Output"},
    {ControlKind::Button, "Button2", 90, 100, 75, 25, 6, "&Fail"},
    {ControlKind::Button, "Button3", 172, 100, 75, 25, 7, "Single"},
};
inline constexpr WindowLayout kLargeWindow{"Window Test", "Large", 500, 400, 1400, 1300, kLargeControls, kFields};

inline Program TestProgram() {
    return Program{kTestProgramInfo};
}

}  // namespace calc::testkit
