// SPDX-License-Identifier: GPL-3.0-or-later
#include "color/color_conversion.h"

#include "frame/numbers/fpu.h"

namespace calc::color {

namespace {
// The extended value nearest to 1/255, as the division yields it.
constexpr Extended kOneOver255 = Extended{1} / 255;
}  // namespace

float StandardToA2(float x) { return ToSingle(Mul(x, kOneOver255)); }

float A2ToStandard(float y) { return ToSingle(Mul(y, 255)); }

}  // namespace calc::color
