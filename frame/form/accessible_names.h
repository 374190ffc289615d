// SPDX-License-Identifier: GPL-3.0-or-later
// What a sighted user reads beside a field, for screen readers: the label on its
// row, the heading above its column, and the caption of a group box around it.
#pragma once

#include <string>

#include "frame/form/form.h"

namespace calc {

// "Shields up: av. crew loss in 10 sec", "damage, Weapon 2", or "" when nothing
// stands beside the field.
std::string DescribeFromLayout(const TForm& form, const TControl& control);

}  // namespace calc
