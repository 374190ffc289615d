// SPDX-License-Identifier: GPL-3.0-or-later
// Every field's tooltip: its key, so scripts are discoverable from the window,
// and, for a text longer than the field shows, the whole text (a result such as
// 80.6666641235352 is cut in a narrow field).
#pragma once

#include <QString>

#include <functional>
#include <string_view>

namespace calc {

class CalculatorWindow;
class FieldEdit;
class TForm;

// "unit1.weapon3.reload", then the whole text on a second line when the field
// cannot show it all. A text the field holds only in part (megabytes) gets the
// field's own length hint instead of itself.
QString FieldTooltip(const FieldEdit& field, std::string_view key);

// A line the tooltip adds for a field (EditN), empty for none: a stale result's note.
using FieldNote = std::function<QString(const QString& field)>;

// Answers the fields' tooltip requests with FieldTooltip and the field's note,
// worked out when asked, so it always matches the text as it stands.
void InstallFieldTooltips(CalculatorWindow& window, const TForm& form, FieldNote note = {});

}  // namespace calc
