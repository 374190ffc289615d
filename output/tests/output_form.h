// SPDX-License-Identifier: GPL-3.0-or-later
// Drives the output window's model as a user does: weapons typed into their
// rows, one click, the nine figures read back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "output/unit1.h"

namespace calc::testkit {

using output::TForm1;

struct WeaponText {
    int row;  // 1 to 12, as the row labels count
    const char* damage;
    const char* reloadTime;
    const char* hitChance;
};

// Average 1/10/30 s, exact 1/10/30 s, maximum 1/10/30 s.
using ShownFigures = std::array<std::string, 9>;

class OutputForm {
public:
    TForm1 form;

    void Enter(const WeaponText& weapon);
    void SetFigures(std::string_view text);  // puts the same text into all nine outputs
    std::optional<std::string> Calculate() { return form.Click("Button1"); }
    ShownFigures Shown() const;
};

}  // namespace calc::testkit
