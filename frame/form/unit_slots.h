// SPDX-License-Identifier: GPL-3.0-or-later
// A window that holds two units side by side keys their fields "unit1.*" and
// "unit2.*"; a unit's own keys are those without the slot.
#pragma once

#include <string>
#include <vector>

#include "frame/form/form.h"

namespace calc {

// The input keys of slot 1 without "unit1." whose "unit2." twin is an input too;
// empty when the form has no two unit slots.
std::vector<std::string> UnitKeys(const TForm& form);

}  // namespace calc
