// SPDX-License-Identifier: GPL-3.0-or-later
// Whether standard error is a terminal that understands the escape codes a
// progress line redraws itself with ("\r", "ESC[K"). On Windows this turns the
// console's escape-code processing on first; a console that cannot (before
// Windows 10) answers false, so it never prints the codes as text.
#pragma once

namespace calc {

bool StandardErrorTakesEscapes();

}  // namespace calc
