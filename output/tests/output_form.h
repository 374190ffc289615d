// Drives the output window's model as a user does: weapons typed into the row
// that the layout shows for them, one click, the nine figures read back.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "unit1.h"
#include "weapon_output.h"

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
inline constexpr std::array<std::string_view, 9> kFigureFields{
    "Edit25", "Edit26", "Edit27", "Edit28", "Edit29", "Edit30", "Edit31", "Edit32", "Edit33"};

// The damage, reload time and hit chance fields of a row, found from the layout:
// the edits beside the row's "Weapon N" label, left to right.
std::array<std::string, 3> RowFields(const TForm& form, int row);

class OutputForm {
public:
    TForm1 form;

    void Enter(const WeaponText& weapon);
    void SetFigures(std::string_view text);  // puts the same text into all nine outputs
    std::optional<std::string> Calculate() { return form.Click("Button1"); }
    ShownFigures Shown() const;
};

}  // namespace calc::testkit
