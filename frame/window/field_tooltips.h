// SPDX-License-Identifier: GPL-3.0-or-later
// Every field's tooltip in the Qt window: the session's FieldTooltip, told how
// much of the text the field shows.
#pragma once

namespace calc {

class CalculatorWindow;
class ResultFreshness;
class TForm;

// Answers the fields' tooltip requests, worked out when asked, so a tooltip
// always matches the texts and freshness as they stand.
void InstallFieldTooltips(CalculatorWindow& window, const TForm& form, const ResultFreshness& freshness);

}  // namespace calc
