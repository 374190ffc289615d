#include "batch_dialog.h"

namespace calc {

// Placeholder until the dialog lands.
void OpenBatchDialog(CalculatorMainWindow&) {}

}  // namespace calc
