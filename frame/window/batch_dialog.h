// File > Batch run...: the batch dialog over the calculator's window.
#pragma once

namespace calc {

class CalculatorMainWindow;

void OpenBatchDialog(CalculatorMainWindow& window);

}  // namespace calc
