// SPDX-License-Identifier: GPL-3.0-or-later
// The Color Calculator window: standard RGB on the left, A2 RGB on the right.
#pragma once

#include "frame/form/form.h"

namespace calc::color {

// A colour's three components on one scale.
struct RgbFields {
    TEdit& red;
    TEdit& green;
    TEdit& blue;
};

class TForm1 : public TForm {
public:
    TForm1();

    void Button1Click();  // "===>": standard to A2
    void Button2Click();  // "<===": A2 to standard

    RgbFields rgb255;  // standard RGB values, 0-255
    RgbFields rgb1;    // A2 RGB values, 0-1
};

}  // namespace calc::color
