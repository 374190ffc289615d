// SPDX-License-Identifier: GPL-3.0-or-later
// The Weapon Output Calculator window: twelve weapons in, nine figures out.
#pragma once

#include "frame/form/form.h"
#include "frame/form/weapons.h"

namespace calc::output {

// One result column: its figure in 1, 10 and 30 seconds.
struct SpanFields {
    TEdit& in1s;
    TEdit& in10s;
    TEdit& in30s;
};

class TForm1 : public TForm {
public:
    TForm1();

    // Reads the weapons row by row, then writes the average, exact and maximum
    // columns in that order; a fault leaves the later columns as they were.
    void Button1Click();

    WeaponRows weapons;
    SpanFields average;
    SpanFields exact;
    SpanFields maximum;
};

}  // namespace calc::output
