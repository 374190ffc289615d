// SPDX-License-Identifier: GPL-3.0-or-later
// Drives a form's real Qt window in GUI tests (offscreen platform).
#pragma once

#include <QAccessible>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "frame/form/form.h"

namespace calc::testkit {

class WindowHarness {
public:
    explicit WindowHarness(TForm& form);  // builds and shows the window
    ~WindowHarness();

    // Names of the controls that hold the focus after each of `presses` Tab
    // presses, starting with `start` focused.
    std::vector<std::string> TabChain(std::string_view start, int presses);

    // Types into a field as a user does (the whole text replaced).
    void Type(std::string_view edit, std::string_view text);
    // Clicks a button with the mouse; returns the error text a box showed, or "".
    std::string Click(std::string_view button);
    // The text the window shows in a field.
    std::string Text(std::string_view edit) const;
    // What a screen reader reads for a control (QAccessible::Name, Description, Value).
    std::string AccessibleText(std::string_view control, QAccessible::Text kind) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace calc::testkit
