// SPDX-License-Identifier: GPL-3.0-or-later
// The failures a handler can end with. Each fault carries its one message here;
// the error display only appends the period.
#pragma once

#include <exception>
#include <string>
#include <utility>

namespace calc {

class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const std::string& Message() const noexcept { return message_; }
    const char* what() const noexcept override { return message_.c_str(); }

private:
    std::string message_;
};

// Raised by the floating-point environment, never by program logic.
class EExternal : public Exception {
public:
    using Exception::Exception;
};

class EMathError : public EExternal {
public:
    using EExternal::EExternal;
};

// 0 / 0, a NaN operand, or a value truncated to an integer outside int64.
class EInvalidOp : public EMathError {
public:
    EInvalidOp() : EMathError("Ungültige Gleitkommaoperation") {}
};

// A finite non-zero value divided by zero.
class EZeroDivide : public EMathError {
public:
    EZeroDivide() : EMathError("Gleitkommadivision durch Null") {}
};

// A result beyond extended range, or a value rounded to single/double beyond that format.
class EOverflow : public EMathError {
public:
    EOverflow() : EMathError("Gleitkommaüberlauf") {}
};

// A field text that is no number; the message quotes the whole text unchanged.
class EConvertError : public Exception {
public:
    explicit EConvertError(const std::string& fieldText)
        : Exception("'" + fieldText + "' ist kein gültiger Gleitkommawert") {}
};

}  // namespace calc
