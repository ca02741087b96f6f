/*
 * Runs programs as child processes, either to their end with the output collected through a pipe,
 * or in the background until a signal stops them. Both ways report the end as a single exit code.
 */
#include "Tests/Support/Process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

namespace Tests {
namespace {

// The list points into the caller's strings, which must outlive it, and ends with the null that
// execv requires.
std::vector<char*> argv(const std::string& program, const std::vector<std::string>& arguments) {
    std::vector<char*> list{const_cast<char*>(program.c_str())};
    for (const std::string& a : arguments)
        list.push_back(const_cast<char*>(a.c_str()));
    list.push_back(nullptr);
    return list;
}

// A death by signal is reported as shells do: SIGKILL, number 9, gives 137.
int exitCodeOf(int status) {
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments) {
    int pipes[2];
    if (pipe(pipes) != 0) throw std::runtime_error("no pipe");
    auto list = argv(program, arguments);
    pid_t pid = fork();
    if (pid == 0) {
        int none = open("/dev/null", O_RDONLY);
        dup2(none, 0);
        dup2(pipes[1], 1);
        dup2(pipes[1], 2);
        close(pipes[0]);
        execv(program.c_str(), list.data());
        // Reached only if execv failed; _exit skips the exit handlers and stream buffers copied
        // from the parent.
        _exit(127);
    }
    // While the parent held this end open, the read loop would not see the end of the output.
    close(pipes[1]);
    ProcessResult result;
    char buffer[4096];
    // Reads before waiting, because a child that fills the pipe blocks until someone empties it.
    for (ssize_t n; (n = read(pipes[0], buffer, sizeof buffer)) > 0;)
        result.output.append(buffer, n);
    close(pipes[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    result.exitCode = exitCodeOf(status);
    return result;
}

BackgroundProcess::BackgroundProcess(const std::string& program, const std::vector<std::string>& arguments) {
    auto list = argv(program, arguments);
    _pid = fork();
    if (_pid == 0) {
        int none = open("/dev/null", O_RDWR);
        dup2(none, 0);
        dup2(none, 1);
        dup2(none, 2);
        execv(program.c_str(), list.data());
        _exit(127);
    }
}

BackgroundProcess::~BackgroundProcess() {
    if (_pid > 0) Stop(SIGKILL);
}

int BackgroundProcess::Stop(int signal) {
    // A pid of -1, left by an earlier Stop or a failed fork, must not reach kill, where it
    // addresses every process that may be signalled.
    if (_pid <= 0) return -1;
    kill(_pid, signal);
    int status = 0;
    waitpid(_pid, &status, 0);
    _pid = -1;
    return exitCodeOf(status);
}

}  // namespace Tests
