// SPDX-License-Identifier: GPL-3.0-or-later
// The headless options turned into a plan: the actions in command-line order
// and the outputs at the end, each name, button and --load file checked first.
#pragma once

#include <string>
#include <variant>
#include <vector>

#include "frame/goal_seek/goal_seek.h"
#include "frame/command_line/headless.h"
#include "frame/command_line/headless_options.h"
#include "frame/files/input_set.h"

namespace calc {

struct SetField {
    std::string edit;
    std::string text;
};
struct Press {
    std::string button;
};
struct LoadSet {
    FieldSnapshot assignments;
};
struct Solve {
    SeekRequest request;
    bool hasTarget = false;
    bool hasButton = false;
    // What was given to this solve, each once: ("side", "--at-most"), ("--for", "--for").
    std::vector<std::pair<std::string, std::string>> given;
};
using Action = std::variant<SetField, Press, LoadSet, Solve>;

struct Plan {
    std::vector<Action> actions;
    std::vector<std::string> prints;  // names as the user wrote them
    std::vector<std::string> screenshots;
    std::vector<std::string> charts;
    std::vector<std::string> saves;
    bool anySolve = false;
};

// Throws UsageError for the first option that cannot run; the form is untouched.
Plan MakePlan(const ProgramInfo& program, const TForm& form, const OptionList& options,
              const HeadlessEnvironment& environment);

}  // namespace calc
