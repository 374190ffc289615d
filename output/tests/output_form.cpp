// SPDX-License-Identifier: GPL-3.0-or-later
#include "output/tests/output_form.h"

#include <functional>

namespace calc::testkit {
namespace {

// The nine result fields, in the order of ShownFigures.
std::array<std::reference_wrapper<TEdit>, 9> Figures(const TForm1& form) {
    // The order must match ShownFigures, so index 3 is the exact figure in 1 second. A const form
    // still gives writable fields here, because its span members are references to the edits.
    return {form.average.in1s, form.average.in10s, form.average.in30s,
            form.exact.in1s,   form.exact.in10s,   form.exact.in30s,
            form.maximum.in1s, form.maximum.in10s, form.maximum.in30s};
}

}  // namespace

void OutputForm::Enter(const WeaponText& weapon) {
    // Row labels count from 1 and indexes from 0, so weapon 12 is index 11; row 0 would become -1
    // and wrap to a huge index in the cast.
    const WeaponFields& row = form.weapons.at(static_cast<std::size_t>(weapon.row - 1));
    row.damage.SetText(weapon.damage);
    row.reload.SetText(weapon.reloadTime);
    row.hitChance.SetText(weapon.hitChance);
}

void OutputForm::SetFigures(std::string_view text) {
    for (TEdit& field : Figures(form)) {
        field.SetText(std::string(text));
    }
}

ShownFigures OutputForm::Shown() const {
    ShownFigures shown;
    const auto figures = Figures(form);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        shown[i] = figures[i].get().Text();
    }
    return shown;
}

}  // namespace calc::testkit
