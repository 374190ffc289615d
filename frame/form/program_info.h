// SPDX-License-Identifier: GPL-3.0-or-later
// What the Qt-free parts know of a program: its name and how to make a fresh form
// (batch runs and goal seek use one form per thread).
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "frame/form/form.h"

namespace calc {

struct ProgramInfo {
    std::string_view executable;  // command name, e.g. "colorcalc"
    std::function<std::unique_ptr<TForm>()> createForm;
    // Caption of an error box when the window itself cannot be created.
    std::string_view applicationTitle = {};
    bool hasChart = false;  // View > Chart and --chart
    // The file extension of its input sets, with the dot (".battleset"): the
    // filter of the Open and Save dialogs and the name Save As suggests.
    std::string_view inputSetExtension = {};
    // What the program answers, for Help > About: "when each of two units' shields go down ...".
    std::string_view summary = {};
};

}  // namespace calc
