// The Scaling Calculator window: current scaleSOD and unit size in the upper
// row, the new ones in the lower row, "Calculate" at the right.
#pragma once

#include "form.h"

namespace calc::scaling {

class TForm1 : public TForm {
public:
    TForm1();

    // Fills Edit3 (new scaleSOD) from Edit1, Edit2 and Edit4, read in that order.
    void Button1Click();

    TEdit& Edit1;  // current scaleSOD
    TEdit& Edit2;  // current unit size
    TEdit& Edit3;  // new scaleSOD, the result; never read
    TEdit& Edit4;  // new unit size
};

}  // namespace calc::scaling
