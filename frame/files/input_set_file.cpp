// SPDX-License-Identifier: GPL-3.0-or-later
// Input set files on disk: read whole, written atomically.
#include <optional>
#include <system_error>

#include "frame/files/atomic_file.h"
#include "frame/files/input_set.h"
#include "frame/files/input_file.h"

namespace calc {
namespace {

// Far beyond any real set (80 fields), small enough that a device such as
// /dev/zero given by mistake ends in an error rather than exhausting memory.
constexpr std::size_t kLargestFile = 64u << 20;

std::string ReadWholeFile(const std::string& path, const InputSetReading& reading) {
    const auto fail = [&path](const std::string& reason) { return InputSetError(path + ": " + reason); };
    std::optional<InputFile> file;
    try {
        file.emplace(path, reading.stopFd);
    } catch (const std::system_error& error) {
        throw fail("cannot open: " + SystemErrorText(error.code().value()));
    }
    if (!file->IsRegularFile() && !reading.streams) {
        throw fail("cannot open: not a regular file (a pipe or device would keep the window waiting)");
    }
    std::string contents;
    char buffer[65536];
    try {
        while (const std::size_t read = file->Read(buffer, sizeof buffer)) {
            contents.append(buffer, read);
            if (contents.size() > kLargestFile) {
                throw fail("too large for an input set (over 64 MiB)");
            }
        }
    } catch (const std::system_error& error) {
        throw fail("cannot read: " + SystemErrorText(error.code().value()));
    }
    return contents;
}

}  // namespace

FieldSnapshot ReadInputSetFile(const TForm& form, std::string_view program, const std::string& path,
                               const InputSetReading& reading) {
    return ParseInputSet(form, program, ReadWholeFile(path, reading), path);
}

void LoadInputSetFile(TForm& form, std::string_view program, const std::string& path,
                      const InputSetReading& reading) {
    ApplyFieldSnapshot(form, ReadInputSetFile(form, program, path, reading));
}

void SaveInputSetFile(const TForm& form, std::string_view program, const std::string& path) {
    try {
        WriteFileAtomically(path, FormatInputSet(form, program));
    } catch (const FileWriteError& error) {
        throw InputSetError(error.what());  // already "PATH: cannot write: REASON"
    }
}

}  // namespace calc
