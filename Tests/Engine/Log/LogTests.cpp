/*
 * Checks the log at its far end: the bytes that reach standard error, through a file or a
 * pseudo-terminal, and the lines a LogCapture records. The helpers swap the process's standard
 * error descriptor for a scope, so whatever the test logs in between lands where the test can read
 * it back. Tests that log an error on purpose also hold an ExpectLogError, because the log guard
 * would fail them otherwise.
 */
#include "Engine/Log/Log.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <sstream>
#include <thread>
#include <vector>

#include "Engine/Log/LogCapture.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/TempFolder.h"

namespace {

using Engine::LogCapture;
using Engine::LogLevel;
namespace Log = Engine::Log;

/// Points standard error at another descriptor for the scope.
class StderrTo {
public:
    // The old descriptor is duplicated in the initialiser, before dup2 replaces it; the other way
    // round there would be nothing left to restore.
    explicit StderrTo(int fd) : _saved(dup(STDERR_FILENO)) { dup2(fd, STDERR_FILENO); }
    ~StderrTo() {
        dup2(_saved, STDERR_FILENO);
        // The duplicate is an open descriptor of its own, so without this close each redirect
        // would leak one.
        close(_saved);
    }
    // A copy would restore and close the same saved descriptor a second time.
    StderrTo(const StderrTo&) = delete;
    StderrTo& operator=(const StderrTo&) = delete;

private:
    int _saved;
};

/// Standard error as a file, which is not a terminal.
class StderrFile {
public:
    StderrFile() : _fd(open(Path().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644)), _redirect(_fd) {}
    // This body runs before the members are destroyed. Standard error still holds the file open at
    // this point; _redirect then puts the old one back, and the folder goes last.
    ~StderrFile() { close(_fd); }

    std::string Text() const { return _folder.Read("stderr"); }

private:
    std::filesystem::path Path() const { return _folder.Path() / "stderr"; }

    // The order of these three matters, as members are built in the order they are declared: the
    // path needs the folder, the descriptor needs the path, and the redirect needs the descriptor.
    Tests::TempFolder _folder;
    int _fd;
    StderrTo _redirect;
};

TEST(Log, WritesARecordALineWithItsPrefixAndContext) {
    StderrFile err;
    Tests::ExpectLogError expected("two");
    Log::Info("<b>hello</b> <color=#00ff00>world</color>", "/Village/Well");
    Log::Warning("careful");
    // The newline inside the message starts no new record: the prefix stands once at the front and
    // the context once after the last line.
    Log::Error("two\nlines", "Data/Wallet/Coins");
    EXPECT_EQ(err.Text(),
              "hello world (at /Village/Well)\n"
              "warning: careful\n"
              "error: two\nlines (at Data/Wallet/Coins)\n");
}

TEST(Log, ColoursOnlyOnATerminalWithoutNoColor) {
    int terminal = -1;
    int other = -1;
    // What is written to `other` can be read from `terminal`, and `other` counts as a terminal for
    // the code that writes to it.
    ASSERT_EQ(openpty(&terminal, &other, nullptr, nullptr, nullptr), 0);
    auto logToTerminal = [&] {
        StderrTo redirect(other);
        Log::Info("<b>bold</b> <sizable>");
        std::string seen;
        char buffer[256];
        pollfd ready{terminal, POLLIN, 0};
        // Reads until a whole line has come, since one read may return just a part of it. After
        // 2000 ms of silence poll returns 0 and the loop ends, so a missing line fails the
        // comparison and does not hang the test.
        while (seen.find('\n') == std::string::npos && poll(&ready, 1, 2000) == 1) {
            ssize_t count = read(terminal, buffer, sizeof buffer);
            if (count <= 0) {
                break;
            }
            seen.append(buffer, static_cast<std::size_t>(count));
        }
        return seen;
    };
    {
        Tests::EnvironmentVariable noColor("NO_COLOR", nullptr);
        // The terminal turns "\n" into "\r\n" on the way out. <sizable> only begins like a size
        // tag, so it stays as text.
        EXPECT_EQ(logToTerminal(), "\x1b[1mbold\x1b[22m <sizable>\r\n");
    }
    {
        Tests::EnvironmentVariable noColor("NO_COLOR", "1");
        EXPECT_EQ(logToTerminal(), "bold <sizable>\r\n");
    }
    close(other);
    close(terminal);
}

TEST(Log, CaptureRecordsLinesAndCanKeepThemOffStandardError) {
    StderrFile err;
    {
        LogCapture capture(LogCapture::Mode::Swallow);
        Log::Warning("<i>quiet</i>", "/Barn");
        std::vector<Engine::LogLine> lines = capture.Lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, LogLevel::Warning);
        EXPECT_EQ(lines[0].text, "quiet (at /Barn)");
        EXPECT_EQ(lines[0].richText, "<i>quiet</i> (at /Barn)");
        EXPECT_TRUE(capture.Contains(LogLevel::Warning, "quiet"));
        EXPECT_FALSE(capture.Contains(LogLevel::Info, "quiet"));
    }
    {
        // The default mode records the line and lets it through, which is why "loud" shows up in
        // the file below and "quiet" does not.
        LogCapture capture;
        Log::Info("loud");
        EXPECT_EQ(capture.Count(LogLevel::Info), 1u);
    }
    Log::Info("after");
    EXPECT_EQ(err.Text(), "loud\nafter\n");
}

TEST(Log, CountsErrorsAndPauseRequests) {
    LogCapture quiet(LogCapture::Mode::Swallow);
    // The counts are compared as differences, so errors and pauses from earlier tests in the same
    // process do no harm.
    std::size_t errors = Log::ErrorCount();
    std::size_t pauses = Log::PauseRequests();
    Tests::ExpectLogError expected("counted");
    Log::Warning("not counted");
    Log::Error("counted");
    Log::RequestPause();
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    EXPECT_EQ(Log::PauseRequests(), pauses + 1);
}

TEST(Log, LinesFromManyThreadsStayWhole) {
    constexpr int kThreads = 4;
    constexpr int kLines = 300;
    // Long enough that lines mixed by several threads would show: each should be a digit, a space
    // and 200 times x.
    const std::string payload(200, 'x');
    StderrFile err;
    LogCapture capture;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            for (int i = 0; i < kLines; ++i) {
                Log::Info(std::to_string(t) + " " + payload);
            }
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(capture.Count(LogLevel::Info), static_cast<std::size_t>(kThreads * kLines));
    std::istringstream lines(err.Text());
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count) {
        // Dropping one character removes the thread number, which works while kThreads is at most
        // 10. An empty line would make substr throw.
        ASSERT_EQ(line.substr(1), " " + payload) << "line " << count;
    }
    EXPECT_EQ(count, kThreads * kLines);
}

}  // namespace
