// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/platform/console_escapes.h"

#include <unistd.h>

namespace calc {

bool StandardErrorTakesEscapes() { return isatty(STDERR_FILENO) == 1; }

}  // namespace calc
