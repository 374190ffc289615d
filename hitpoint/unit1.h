// SPDX-License-Identifier: GPL-3.0-or-later
// The HitPoint Calculator window: subsystem hit points from the hull's in the
// upper part, the reload conversion with its two arrow buttons below.
#pragma once

#include <array>
#include <cstddef>

#include "frame/form/form.h"

namespace calc::hitpoint {

// One subsystem row: its share of the hull's hit points in, its hit points out.
struct SubsystemFields {
    TEdit& percent;
    TEdit& hitPoints;
};

// Rows: shields, shield generator, engines, weapons, life support, sensors.
inline constexpr std::size_t kSubsystemCount = 6;

// The reload conversion: each arrow writes one of the two fields the other reads.
struct ReloadFields {
    TEdit& maximum;
    TEdit& totalTime;
    TEdit& rate;
};

class TForm1 : public TForm {
public:
    TForm1();

    // Subsystem hit points from the hull's and each row's percentage.
    void Button1Click();
    // "----->": the reload rate from the maximum value and the total reload time.
    void Button2Click();
    // "<-----": the total reload time from the maximum value and the reload rate.
    void Button3Click();

    TEdit& hull;
    std::array<SubsystemFields, kSubsystemCount> subsystems;
    ReloadFields reload;
};

}  // namespace calc::hitpoint
