// SPDX-License-Identifier: GPL-3.0-or-later
// The parts of the atomic writer that every system shares; the rest is in
// atomic_file.cpp (POSIX) and atomic_file_windows.cpp.
#include "frame/files/atomic_file.h"

namespace calc {

AtomicFile::~AtomicFile() { Discard(); }

void AtomicFile::Fail(int error) {
    Discard();
    throw FileWriteError(path_ + ": cannot write: " + SystemErrorText(error));
}

void WriteFileAtomically(const std::string& path, std::string_view contents) {
    AtomicFile file(path);
    file.Write(contents);
    file.Commit();
}

}  // namespace calc
