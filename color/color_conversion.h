// SPDX-License-Identifier: GPL-3.0-or-later
// One colour component between the 0-255 scale and the 0-1 scale.
#pragma once

namespace calc::color {

// x * (1/255 held in extended), rounded to extended and then to single. It
// multiplies by the reciprocal rather than dividing, which decides last digits.
float StandardToA2(float x);

// y * 255, the exact product rounded once to single.
float A2ToStandard(float y);

}  // namespace calc::color
