// The Color Calculator window: standard RGB on the left, A2 RGB on the right.
#pragma once

#include "form.h"

namespace calc::color {

class TForm1 : public TForm {
public:
    TForm1();

    TEdit& Edit1;  // red, 0-255
    TEdit& Edit2;  // green, 0-255
    TEdit& Edit3;  // blue, 0-255
    TEdit& Edit4;  // red, 0-1
    TEdit& Edit5;  // green, 0-1
    TEdit& Edit6;  // blue, 0-1

    void Button1Click();  // "===>": standard to A2
    void Button2Click();  // "<===": A2 to standard
};

}  // namespace calc::color
