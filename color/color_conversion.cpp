// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/color_conversion.h"

#include "frame/numbers/fpu.h"

namespace calc::color {

namespace {
// The extended value nearest to 1/255, as the division yields it.
const Extended kOneOver255 = 1.0L / 255.0L;
}  // namespace

float StandardToA2(float x) { return ToSingle(Mul(x, kOneOver255)); }

float A2ToStandard(float y) { return ToSingle(Mul(y, 255.0L)); }

}  // namespace calc::color
