#include "output_form.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace calc::testkit {

using namespace calc::output;

std::array<std::string, 3> RowFields(const TForm& form, int row) {
    const std::string caption = "Weapon " + std::to_string(row);
    const ControlLayout* label = nullptr;
    for (const auto& control : form.Controls()) {
        if (control->Layout().kind == ControlKind::Label && control->Layout().text == caption) {
            label = &control->Layout();
        }
    }
    if (label == nullptr) {
        throw std::invalid_argument("no row label " + caption);
    }
    std::vector<const ControlLayout*> beside;
    for (const auto& control : form.Controls()) {
        const ControlLayout& layout = control->Layout();
        // The output columns, right of the grid, share some tops with the rows.
        if (layout.kind == ControlKind::Edit && layout.top == label->top && layout.left < 450) {
            beside.push_back(&layout);
        }
    }
    if (beside.size() != 3) {
        throw std::invalid_argument("row " + caption + " does not have three fields");
    }
    std::sort(beside.begin(), beside.end(),
              [](const ControlLayout* a, const ControlLayout* b) { return a->left < b->left; });
    return {std::string(beside[0]->name), std::string(beside[1]->name), std::string(beside[2]->name)};
}

void OutputForm::Enter(const WeaponText& weapon) {
    const auto fields = RowFields(form, weapon.row);
    form.Edit(fields[0]).SetText(weapon.damage);
    form.Edit(fields[1]).SetText(weapon.reloadTime);
    form.Edit(fields[2]).SetText(weapon.hitChance);
}

void OutputForm::SetFigures(std::string_view text) {
    for (std::string_view name : kFigureFields) {
        form.Edit(name).SetText(std::string(text));
    }
}

ShownFigures OutputForm::Shown() const {
    ShownFigures shown;
    for (std::size_t i = 0; i < kFigureFields.size(); ++i) {
        shown[i] = form.Edit(kFigureFields[i]).Text();
    }
    return shown;
}

}  // namespace calc::testkit
