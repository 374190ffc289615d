// Calculate > Goal seek...: the goal seek dialog over the calculator's window.
#pragma once

namespace calc {

class CalculatorMainWindow;

void OpenGoalSeekDialog(CalculatorMainWindow& window);

}  // namespace calc
