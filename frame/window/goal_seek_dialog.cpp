#include "goal_seek_dialog.h"

namespace calc {

// Placeholder until the dialog lands.
void OpenGoalSeekDialog(CalculatorMainWindow&) {}

}  // namespace calc
