/*
 * Describes a control by the texts laid out around it: the nearer label beside it, the closest
 * label above it and the caption of a group box enclosing it. One pass over the form's controls
 * puts each into window coordinates, skips covered labels and keeps the best candidate of each
 * kind, then the texts are joined. Control order matters: it decides which labels count as covered
 * and which enclosing box wins.
 */
#include "field_names.h"

#include <climits>
#include <cstdlib>

namespace calc {
namespace {

struct Box {
    int left, top, right, bottom;
    int CenterY() const { return (top + bottom) / 2; }
};

// Window coordinates: controls inside a group box are placed relative to it.
Box WindowBox(const TForm& form, const ControlSpec& spec) {
    int left = spec.left;
    int top = spec.top;
    if (!spec.parent.empty()) {
        if (const TControl* parent = form.Find(spec.parent)) {
            left += parent->Spec().left;
            top += parent->Spec().top;
        }
    }
    return {left, top, left + spec.width, top + spec.height};
}

// Shared edges count as inside.
bool Inside(const Box& inner, const Box& outer) {
    return outer.left <= inner.left && outer.right >= inner.right && outer.top <= inner.top &&
           outer.bottom >= inner.bottom;
}

// A window label that a group box created after it lies over is not seen.
bool Covered(const TForm& form, const TControl& label, const Box& box) {
    bool later = false;
    for (const auto& other : form.Controls()) {
        if (other.get() == &label) {
            later = true;
        } else if (later && other->Spec().kind == ControlKind::GroupBox && label.Spec().parent.empty() &&
                   Inside(box, WindowBox(form, other->Spec()))) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::string DescribeFromLayout(const TForm& form, const TControl& control) {
    const Box field = WindowBox(form, control.Spec());
    const ControlSpec* rowLeft = nullptr;
    const ControlSpec* rowRight = nullptr;
    const ControlSpec* above = nullptr;
    const ControlSpec* around = nullptr;
    int leftGap = INT_MAX;
    int rightGap = INT_MAX;
    int aboveGap = INT_MAX;
    for (const auto& other : form.Controls()) {
        const ControlSpec& spec = other->Spec();
        const Box box = WindowBox(form, spec);
        // The last enclosing box in control order wins, whatever its size.
        if (spec.kind == ControlKind::GroupBox && !spec.text.empty() && Inside(field, box)) {
            around = &spec;
        }
        if (spec.kind != ControlKind::Label || Covered(form, *other, box)) {
            continue;
        }
        // A field from 100 to 120 takes labels centred from 98 to 122 as its row; one from 80 to
        // 94 (centre 87) can only be above, with gap 6.
        const bool sameRow = box.CenterY() >= field.top - 2 && box.CenterY() <= field.bottom + 2;
        // An overlap of up to 2 gives a negative gap, which beats a label standing clear; on equal
        // gaps the earlier label stays.
        if (sameRow && box.right <= field.left + 2 && field.left - box.right < leftGap) {
            leftGap = field.left - box.right;
            rowLeft = &spec;
        } else if (sameRow && box.left >= field.right - 2 && box.left - field.right < rightGap) {
            rightGap = box.left - field.right;
            rowRight = &spec;
        } else if (!sameRow && box.bottom <= field.top + 2 && box.left < field.right && box.right > field.left &&
                   field.top - box.bottom < aboveGap) {
            aboveGap = field.top - box.bottom;
            above = &spec;
        }
    }
    std::string text;
    const auto append = [&text](const ControlSpec* label) {
        if (label != nullptr) {
            text += (text.empty() ? "" : ", ") + std::string(label->text);
        }
    };
    // A tie goes to the left label; with neither found, both gaps are INT_MAX and the null is
    // skipped.
    append(leftGap <= rightGap ? rowLeft : rowRight);  // the nearer row label
    append(above);
    if (around != nullptr) {
        // Box "Load", row label "Width" and "Size" above give "Load: Width, Size".
        text = std::string(around->text) + (text.empty() ? "" : ": " + text);
    }
    return text;
}

}  // namespace calc
