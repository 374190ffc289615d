// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/tab_order.h"

#include <algorithm>

namespace calc {
namespace {

// The path of tab orders from the window down to the control.
std::vector<int> TabKey(const TForm& form, const ControlLayout& layout) {
    // A control of the window itself has a one-element path, such as {3}.
    if (layout.parent.empty()) {
        return {layout.tabOrder};
    }
    const TControl* parent = form.Find(layout.parent);
    // An edit of order 0 in a box of order 2 gets {2, 0}, which sorts after {1} and before {3}. A
    // parent that is not found counts as order 0.
    return {parent != nullptr ? parent->Layout().tabOrder : 0, layout.tabOrder};
}

}  // namespace

std::vector<const TControl*> TabStops(const TForm& form) {
    std::vector<const TControl*> stops;
    for (const auto& control : form.Controls()) {
        const ControlKind kind = control->Layout().kind;
        if (kind == ControlKind::Edit || kind == ControlKind::Button) {
            stops.push_back(control.get());
        }
    }
    // Vectors compare element by element, and the stable sort keeps creation order for equal
    // paths.
    std::stable_sort(stops.begin(), stops.end(), [&form](const TControl* a, const TControl* b) {
        return TabKey(form, a->Layout()) < TabKey(form, b->Layout());
    });
    return stops;
}

}  // namespace calc
