/*
 * Loading and saving both throw InputSetError, its message starting with the path, and leave form
 * and disk untouched.
 */
#include "input_set.h"

namespace calc {

// Placeholders until input sets land.
void LoadInputSetFile(TForm&, std::string_view, const std::string& path) {
    throw InputSetError(path + ": input sets are not available yet");
}

void SaveInputSetFile(const TForm&, std::string_view, const std::string& path) {
    throw InputSetError(path + ": input sets are not available yet");
}

}  // namespace calc
