// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/form/accessible_names.h"

#include <climits>
#include <cstdlib>

namespace calc {
namespace {

// Derives a spoken description for a control purely from where the other controls lie. Every box
// is first converted to window coordinates, so that a field inside a group box can be compared
// with labels outside it. One pass over the form's controls then keeps the nearest label to the
// left, to the right and above, plus an enclosing captioned group box, while labels hidden under a
// later group box are skipped.
struct Box {
    int left, top, right, bottom;
    int CenterY() const { return (top + bottom) / 2; }
};

// Window coordinates: controls inside a group box are placed relative to it.
Box WindowBox(const TForm& form, const ControlLayout& layout) {
    int left = layout.left;
    int top = layout.top;
    // Only one level of parent is added, so the offsets are right for a group box placed directly
    // in the window.
    if (!layout.parent.empty()) {
        if (const TControl* parent = form.Find(layout.parent)) {
            left += parent->Layout().left;
            top += parent->Layout().top;
        }
    }
    return {left, top, left + layout.width, top + layout.height};
}

bool Inside(const Box& inner, const Box& outer) {
    return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top &&
           outer.bottom >= inner.bottom;
}

// A window label that a group box created after it lies over is not seen.
bool Covered(const TForm& form, const TControl& label, const Box& box) {
    // Relies on Controls() being in creation order: the flag turns on at the label itself, so only
    // group boxes created after it can cover it. A label that has a parent never counts as
    // covered.
    bool later = false;
    for (const auto& other : form.Controls()) {
        if (other.get() == &label) {
            later = true;
        } else if (later && other->Layout().kind == ControlKind::GroupBox && label.Layout().parent.empty() &&
                   Inside(box, WindowBox(form, other->Layout()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string DescribeFromLayout(const TForm& form, const TControl& control) {
    const Box field = WindowBox(form, control.Layout());
    const ControlLayout* rowLeft = nullptr;
    const ControlLayout* rowRight = nullptr;
    const ControlLayout* above = nullptr;
    const ControlLayout* around = nullptr;
    int leftGap = INT_MAX;
    int rightGap = INT_MAX;
    int aboveGap = INT_MAX;
    for (const auto& other : form.Controls()) {
        const ControlLayout& layout = other->Layout();
        const Box box = WindowBox(form, layout);
        // With several enclosing captioned boxes the last one in control order wins, as each match
        // replaces the one before.
        if (layout.kind == ControlKind::GroupBox && !layout.text.empty() && Inside(field, box)) {
            around = &layout;
        }
        if (layout.kind != ControlKind::Label || Covered(form, *other, box)) {
            continue;
        }
        // A label shares the row when its vertical centre falls within the field's height, give or
        // take 2 pixels: a field from 100 to 121 accepts centres from 98 to 123.
        const bool sameRow = box.CenterY() >= field.top - 2 && box.CenterY() <= field.bottom + 2;
        if (sameRow && box.right <= field.left + 2 && field.left - box.right < leftGap) {
            leftGap = field.left - box.right;
            rowLeft = &layout;
        } else if (sameRow && box.left >= field.right - 2 && box.left - field.right < rightGap) {
            rightGap = box.left - field.right;
            // A heading must end no lower than 2 pixels below the field's top and overlap it
            // horizontally, which keeps the headings of neighbouring columns out.
            rowRight = &layout;
        } else if (!sameRow && box.bottom <= field.top + 2 && box.left < field.right && box.right > field.left &&
                   field.top - box.bottom < aboveGap) {
            aboveGap = field.top - box.bottom;
            above = &layout;
        }
    }
    std::string text;
    const auto append = [&text](const ControlLayout* label) {
        if (label != nullptr) {
            text += (text.empty() ? "" : ", ") + std::string(label->text);
        }
    };
    // Equal gaps favour the left label. When neither side has one, both gaps are still INT_MAX and
    // the null rowLeft is skipped by append.
    append(leftGap <= rightGap ? rowLeft : rowRight);  // the nearer row label
    append(above);
    if (around != nullptr) {
        text = std::string(around->text) + (text.empty() ? "" : ": " + text);
    }
    return text;
}

}  // namespace calc
