// SPDX-License-Identifier: GPL-3.0-or-later
// A read or write that a stop request ended (InputFile, WriteAll, AtomicFile
// given a stop descriptor): the run stops as it would between rows.
#pragma once

#include <exception>

namespace calc {

class Stopped : public std::exception {
public:
    const char* what() const noexcept override { return "stopped"; }
};

// Whether the stop descriptor (-1: none) says stop, without waiting.
bool StopAsked(int stopFd);

}  // namespace calc
