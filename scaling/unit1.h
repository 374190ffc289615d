// SPDX-License-Identifier: GPL-3.0-or-later
// The Scaling Calculator window: current scaleSOD and unit size in the upper
// row, the new ones in the lower row, "Calculate" at the right.
#pragma once

#include "frame/form/form.h"

namespace calc::scaling {

class TForm1 : public TForm {
public:
    TForm1();

    // Fills newScaleSod from scaleSod, unitSize and newUnitSize, read in that order.
    void Button1Click();

    TEdit& scaleSod;
    TEdit& unitSize;
    TEdit& newScaleSod;  // the result; never read
    TEdit& newUnitSize;
};

}  // namespace calc::scaling
