// The HitPoint Calculator window: subsystem hit points from the hull's in the
// upper part, the reload conversion with its two arrow buttons below.
#pragma once

#include <array>

#include "form.h"

namespace calc::hitpoint {

class TForm1 : public TForm {
public:
    TForm1();

    // Subsystem hit points: reads Edit1 and Edit8..Edit13, writes Edit2..Edit7.
    void Button1Click();
    // "----->": reads Edit14 and Edit15, writes the reload rate into Edit16.
    void Button2Click();
    // "<-----": reads Edit14 and Edit16, writes the total reload time into Edit15.
    void Button3Click();

    TEdit& Edit1;  // hull hit points
    // Rows: shields, shield generator, engines, weapons, life support, sensors.
    TEdit &Edit2, &Edit3, &Edit4, &Edit5, &Edit6, &Edit7;         // hit points (results)
    TEdit &Edit8, &Edit9, &Edit10, &Edit11, &Edit12, &Edit13;     // % of hull hit points
    TEdit& Edit14;  // maximum value
    TEdit& Edit15;  // total reload time
    TEdit& Edit16;  // reload rate

private:
    static constexpr std::size_t kRows = 6;
    std::array<TEdit*, kRows> RowResults() const;
    std::array<TEdit*, kRows> RowPercentages() const;
};

}  // namespace calc::hitpoint
