// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/batch/rows_output.h"

#include <stdexcept>

#include "frame/files/stoppable_write.h"

namespace calc {

// Sends the buffered rows to the open file if there is one, else to outputFd when it is not
// negative, else to the stream, and empties the buffer only after a write that did not throw.
void WriteRows(std::string& rows, std::optional<AtomicFile>& file, int outputFd, int stopFd, std::ostream& stream) {
    if (file) {
        file->Write(rows);
    } else if (outputFd >= 0) {
        if (const int error = WriteAll(outputFd, rows, stopFd); error != 0) {
            throw std::runtime_error("cannot write the output: " + SystemErrorText(error));
        }
    } else if (!stream.write(rows.data(), static_cast<std::streamsize>(rows.size()))) {
        throw std::runtime_error("cannot write the output");
    }
    rows.clear();
}

}  // namespace calc
