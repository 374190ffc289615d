// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/session/press_status.h"

#include <exception>

namespace calc {

// Asks the layout's optional pressStatus function for the sentence; a missing function or a
// std::exception from it gives an empty string.
std::string StatusAfterPress(const TForm& form) {
    if (form.Layout().pressStatus == nullptr) {
        return {};
    }
    try {
        return form.Layout().pressStatus(form);
    } catch (const std::exception&) {
        return {};
    }
}

}  // namespace calc
