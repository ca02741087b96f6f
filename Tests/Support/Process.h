#pragma once
#include <string>
#include <vector>

namespace Tests {

/// What a finished program left behind.
struct ProcessResult {
    int exitCode = -1;
    std::string output;  // standard output and standard error, interleaved
};

/// Runs a program to its end, with no standard input.
ProcessResult RunProcess(const std::string& program, const std::vector<std::string>& arguments);

/// A program started in the background and killed, if still running, when this goes away.
class BackgroundProcess {
public:
    BackgroundProcess(const std::string& program, const std::vector<std::string>& arguments);
    ~BackgroundProcess();
    BackgroundProcess(const BackgroundProcess&) = delete;
    BackgroundProcess& operator=(const BackgroundProcess&) = delete;
    /// Sends a signal and waits for the end; returns the exit code.
    int Stop(int signal);

private:
    int _pid = -1;
};

}  // namespace Tests
