#pragma once

#include <gtest/gtest.h>

#include <source_location>
#include <string>

namespace Tests {

/// Fails the running test when an error line is logged that no ExpectLogError asked for, also from
/// another thread. Appended to the listeners by the tests' main.
class LogGuard : public testing::EmptyTestEventListener {
public:
    void OnTestProgramStart(const testing::UnitTest& unitTest) override;
    void OnTestProgramEnd(const testing::UnitTest& unitTest) override;
};

/// Makes the next error line that contains `text` expected, and fails the test when, by the end of
/// the scope, no such line came. Each expectation takes one line.
class ExpectLogError {
public:
    explicit ExpectLogError(std::string text, std::source_location where = std::source_location::current());
    ~ExpectLogError();
    ExpectLogError(const ExpectLogError&) = delete;
    ExpectLogError& operator=(const ExpectLogError&) = delete;

private:
    friend class ErrorWatch;

    std::string _text;
    std::source_location _where;
    bool _seen = false;
};

/// Accepts every error line while it lives, for tests that read the lines themselves (with an
/// Engine::LogCapture) and check what they say.
class AllowLogErrors {
public:
    AllowLogErrors();
    ~AllowLogErrors();
    AllowLogErrors(const AllowLogErrors&) = delete;
    AllowLogErrors& operator=(const AllowLogErrors&) = delete;
};

}  // namespace Tests
