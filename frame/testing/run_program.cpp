// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame/testing/run_program.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

// Starts a program in a child process, waits for it to end and hands back its exit code and both
// output streams. The streams go to two temporary files rather than pipes, so the child can write
// any amount while the parent only waits. Everything the child needs is built before the fork,
// leaving it just system calls to make.
extern char** environ;

namespace calc::testkit {
namespace {

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The build's program folder; CALC_BIN_DIR in the environment overrides it, to
// test installed programs.
std::string BinDir() {
    // A variable set to the empty string counts as unset.
    const char* dir = std::getenv("CALC_BIN_DIR");
    return dir != nullptr && *dir != '\0' ? dir : CALC_BIN_DIR;
}

}  // namespace

ProgramRun RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const std::vector<std::string>& env) {
    // Arrays, not pointers to literals, because mkstemp writes the chosen name over the Xs.
    char outPath[] = "/tmp/calc-run-out-XXXXXX";
    char errPath[] = "/tmp/calc-run-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    if (outFd < 0 || errFd < 0) {
        throw std::runtime_error("cannot create temporary files");
    }
    const std::string path = BinDir() + "/" + program;

    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string item(*entry);
        const std::string name = item.substr(0, item.find('='));
        bool replaced = false;
        // An inherited variable is dropped if env names it: with "LC_ALL=C" in env, an inherited
        // "LC_ALL=de_DE.UTF-8" is left out.
        for (const std::string& extra : env) {
            replaced = replaced || extra.substr(0, extra.find('=')) == name;
        }
        if (!replaced) {
            environment.push_back(item);
        }
    }
    environment.insert(environment.end(), env.begin(), env.end());

    std::vector<char*> argv{const_cast<char*>(path.c_str())};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    // envp points into the strings of environment, which must not change from here until execve.
    std::vector<char*> envp;
    for (std::string& item : environment) {
        envp.push_back(item.data());
    }
    envp.push_back(nullptr);

    const pid_t pid = fork();
    if (pid == 0) {
        const int nullIn = open("/dev/null", O_RDONLY);
        dup2(nullIn, 0);
        dup2(outFd, 1);
        dup2(errFd, 2);
        execve(path.c_str(), argv.data(), envp.data());
        // Reached only if execve failed. _exit skips the exit handlers and stream buffers copied
        // from the test process.
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    close(outFd);
    close(errFd);
    ProgramRun run;
    // A death by signal is reported as the shell does: signal 11 gives 139.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    run.out = ReadAll(outPath);
    run.err = ReadAll(errPath);
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

}  // namespace calc::testkit
