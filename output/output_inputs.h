// SPDX-License-Identifier: GPL-3.0-or-later
// What the Calculate button reads. The handler and the chart both read through
// here, so they read the same fields in the same order, round them alike, and a
// bad text or an overflowing average gives both the same error.
#pragma once

#include "frame/form/form.h"
#include "frame/form/weapons.h"
#include "output/weapon_output.h"

namespace calc::output {

struct OutputInputs {
    OutputUnit weapons{};
    WeaponFigures averages{};  // each weapon's average output
};

// Row by row: a weapon's damage, reload time and hit chance, each rounded to
// single, then its average output before the next row is read, so an overflow
// there is reported ahead of a bad text further down.
OutputInputs ReadOutputInputs(const WeaponRows& weapons);

// The same, for a reader that holds only the form (the chart).
OutputInputs ReadOutputInputs(const TForm& form);

}  // namespace calc::output
