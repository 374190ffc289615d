#include "output_form.h"

#include <functional>

namespace calc::testkit {
namespace {

// The nine result fields, in the order of ShownFigures.
std::array<std::reference_wrapper<TEdit>, 9> Figures(const TForm1& form) {
    return {form.average.oneSecond, form.average.tenSeconds, form.average.thirtySeconds,
            form.exact.oneSecond,   form.exact.tenSeconds,   form.exact.thirtySeconds,
            form.maximum.oneSecond, form.maximum.tenSeconds, form.maximum.thirtySeconds};
}

}  // namespace

void OutputForm::Enter(const WeaponText& weapon) {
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
