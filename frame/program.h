// The entry point every calculator shares.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "form.h"

namespace calc {

struct Program {
    std::string_view executable;  // command name, e.g. "colorcalc"
    std::function<std::unique_ptr<TForm>()> createForm;
    // Caption of an error box when the window itself cannot be created.
    std::string_view applicationTitle = {};
};

// No arguments: opens the window and runs until it is closed (exit code 0).
// Any argument: runs headless (see headless.h) without loading a window system
// unless a screenshot is asked for.
int RunCalculator(int argc, char** argv, const Program& program);

}  // namespace calc
