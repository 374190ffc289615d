// SPDX-License-Identifier: GPL-3.0-or-later
// Names the floating-point fault a computation ends with, message included, so
// that fault tables can state the exact class and text in one column.
#pragma once

#include <functional>
#include <string>

#include "frame/numbers/exceptions.h"
#include "frame/testing/box_texts.h"

namespace calc::testkit {

// "" when the computation completes.
inline std::string FaultOf(const std::function<void()>& computation) {
    try {
        computation();
    } catch (const EInvalidOp& e) {
        return "EInvalidOp: " + e.Message();
    } catch (const EZeroDivide& e) {
        return "EZeroDivide: " + e.Message();
    } catch (const EOverflow& e) {
        return "EOverflow: " + e.Message();
    }
    return "";
}

inline const std::string kInvalidOp = "EInvalidOp: " + MessageOf(kInvalidOpText);
inline const std::string kZeroDivide = "EZeroDivide: " + MessageOf(kZeroDivideText);
inline const std::string kOverflow = "EOverflow: " + MessageOf(kOverflowText);

}  // namespace calc::testkit
