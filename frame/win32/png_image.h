// SPDX-License-Identifier: GPL-3.0-or-later
// PNG files of the window's pixels, through Windows' own codecs (WIC).
#pragma once

#include <string>

#include "frame/win32/calculator_window.h"

namespace calc {

// The PNG bytes of a 32-bit BGRA image; throws std::runtime_error when WIC cannot encode.
std::string EncodePng(const CalculatorWindow::Image& image);

}  // namespace calc
