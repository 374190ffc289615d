// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a built calculator the way a shell might leave it: in a chosen folder,
// with standard output on a given file or closed, under a file size limit.
// (testkit::RunProgram covers the ordinary runs.)
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace calc::testkit {

struct ProcessSetup {
    std::string folder = ".";        // working folder
    std::string output;              // standard output: this file; empty: a captured file; "-": closed
    long fileSizeLimit = -1;         // bytes; a write beyond fails as on a full disk
    std::vector<std::string> env = {"LC_ALL=C"};
};

struct ProcessRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string ReadBack(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

inline ProcessRun RunProcess(const std::string& program, const std::vector<std::string>& args,
                             const ProcessSetup& setup = {}) {
    char outPath[] = "/tmp/calc-process-out-XXXXXX";
    char errPath[] = "/tmp/calc-process-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    const std::string path = std::string(CALC_BIN_DIR) + "/" + program;
    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(setup.folder.c_str()) != 0) {
            _exit(126);
        }
        if (setup.output == "-") {
            close(1);
        } else {
            const int out = setup.output.empty() ? outFd : open(setup.output.c_str(), O_WRONLY);
            dup2(out, 1);
        }
        dup2(errFd, 2);
        if (setup.fileSizeLimit >= 0) {
            const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimit), static_cast<rlim_t>(setup.fileSizeLimit)};
            setrlimit(RLIMIT_FSIZE, &limit);
        }
        for (const std::string& entry : setup.env) {
            putenv(const_cast<char*>(entry.c_str()));
        }
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(outFd);
    close(errFd);
    ProcessRun run{WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status), ReadBack(outPath),
                   ReadBack(errPath)};
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

}  // namespace calc::testkit
