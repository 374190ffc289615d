// SPDX-License-Identifier: GPL-3.0-or-later
// Any argument list, batch options included, gives an exit status of 0, 1 or 2
// and clean output lines: never a crash, a hang, or a text that forges a line;
// error lines stay short, and a usage error prints nothing and says why on one
// line. The input is the
// arguments separated by NUL bytes. File options stay in a private folder.
#include <ftw.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "frame/command_line/headless.h"
#include "frame/testing/multiplier.h"
#include "frame/fuzz/output_lines.h"
#include "frame/command_line/message_line.h"

namespace {

using calc::fuzz::Require;

// Relative names only, so --load and --save touch nothing outside the folder.
bool StaysInFolder(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg.find('/') != std::string::npos || arg.find("..") != std::string::npos) {
            return false;
        }
    }
    return true;
}

char privateFolder[] = "/tmp/headless-fuzz-XXXXXX";

int RemoveEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

// The saved sets go with the folder when the fuzzer ends.
void EnterPrivateFolder() {
    static bool entered = false;
    if (!entered) {
        Require(mkdtemp(privateFolder) != nullptr && chdir(privateFolder) == 0);
        std::atexit([] { nftw(privateFolder, RemoveEntry, 16, FTW_DEPTH | FTW_PHYS); });
        entered = true;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    constexpr std::size_t kMostArguments = 64;
    // Every byte of a shortened message escaped to \xHH, with the prefix and the hint.
    constexpr std::size_t kLongestErrorLine = 4 * (calc::kMessageBytes + 3) + 64;
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    if (args.size() > kMostArguments || !StaysInFolder(args)) {
        return 0;
    }
    EnterPrivateFolder();
    calc::HeadlessEnvironment environment;
    environment.decimalSeparator = size % 2 == 0 ? "." : ",";
    const auto writer = [](calc::TForm&, const std::string& path) {
        return path.size() % 3 == 0 ? path + ": cannot write: fuzzed" : std::string();
    };
    environment.screenshot = writer;
    if (size % 5 != 0) {
        environment.chart = writer;
    }
    std::ostringstream out;
    std::ostringstream err;
    const int status = calc::RunHeadless(calc::testkit::MultiplierProgram(), args, out, err, environment);
    Require(status == calc::kHeadlessOk || status == calc::kHeadlessFailed || status == calc::kHeadlessUsage);
    const std::string errors = err.str();
    calc::fuzz::RequireCleanLines(out.str());
    calc::fuzz::RequireCleanLines(errors);
    // A message quotes at most a few hundred bytes of any text, escaped.
    for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
        end = errors.find('\n', start);
        Require((end == std::string::npos ? errors.size() : end) - start <= kLongestErrorLine);
    }
    if (status == calc::kHeadlessUsage) {
        Require(out.str().empty());
        Require(!errors.empty() && errors.find('\n') == errors.size() - 1);
    }
    return 0;
}
