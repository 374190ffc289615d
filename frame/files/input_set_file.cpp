// SPDX-License-Identifier: GPL-3.0-or-later
// Input set files on disk: read whole, written atomically.
#include <cerrno>
#include <cstdio>
#include <memory>

#include "frame/files/atomic_file.h"
#include "frame/files/input_set.h"

namespace calc {
namespace {

// Far beyond any real set (80 fields), small enough that a device such as
// /dev/zero given by mistake ends in an error rather than exhausting memory.
constexpr std::size_t kLargestFile = 64u << 20;

std::string ReadWholeFile(const std::string& path) {
    const auto fail = [&path](const std::string& reason) { return InputSetError(path + ": " + reason); };
    const std::unique_ptr<std::FILE, decltype(&std::fclose)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file) {
        throw fail("cannot open: " + SystemErrorText(errno));
    }
    std::string contents;
    char buffer[65536];
    std::size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) {
        contents.append(buffer, read);
        if (contents.size() > kLargestFile) {
            throw fail("too large for an input set (over 64 MiB)");
        }
    }
    if (std::ferror(file.get())) {
        throw fail("cannot read: " + SystemErrorText(errno));
    }
    return contents;
}

}  // namespace

std::vector<FieldAssignment> ReadInputSetFile(const TForm& form, std::string_view program, const std::string& path) {
    return ParseInputSet(form, program, ReadWholeFile(path), path);
}

void LoadInputSetFile(TForm& form, std::string_view program, const std::string& path) {
    ApplyInputSet(form, ReadInputSetFile(form, program, path));
}

void SaveInputSetFile(const TForm& form, std::string_view program, const std::string& path) {
    try {
        WriteFileAtomically(path, FormatInputSet(form, program));
    } catch (const FileWriteError& error) {
        throw InputSetError(error.what());  // already "PATH: cannot write: REASON"
    }
}

}  // namespace calc
