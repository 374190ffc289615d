// The Weapon Output Calculator window: twelve weapons in, nine figures out.
#pragma once

#include "form.h"

namespace calc::output {

class TForm1 : public TForm {
public:
    TForm1();

    // Reads the weapons row by row, then writes the average, exact and maximum
    // columns in that order; a fault leaves the later columns as they were.
    void Button1Click();
};

}  // namespace calc::output
