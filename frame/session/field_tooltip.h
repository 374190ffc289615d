// SPDX-License-Identifier: GPL-3.0-or-later
// Every field's tooltip, the same in each view: its key, so scripts are
// discoverable from the window; for a text the field cuts (a result such as
// 80.6666641235352 in a narrow field) the whole text; for a stale result the
// press that brings it up to date; and what the program adds about a result.
#pragma once

#include <string>

namespace calc {

class ResultFreshness;
class TEdit;
class TForm;

// What only the view knows: how much of the text the field shows.
struct FieldShown {
    bool wholeText = true;  // the field's width shows the whole text
    // Replaces the text in the tooltip when not empty: a view that holds a huge
    // text only in part says so instead of putting megabytes in a tooltip.
    std::string lengthHint = {};
};

// The tooltip's lines, joined by '\n'.
std::string FieldTooltip(const TForm& form, const TEdit& field, const ResultFreshness& freshness,
                         const FieldShown& shown);

}  // namespace calc
