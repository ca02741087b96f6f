/*
 * Logs real errors and catches the test failures they cause with gtest's failure-expecting macros.
 * Every test swallows the log first, so the deliberate lines stay off standard error.
 */
#include "Tests/Support/LogGuard.h"

#include <gtest/gtest-spi.h>

#include <thread>

#include "Engine/Log/Log.h"
#include "Engine/Log/LogCapture.h"

namespace {

namespace Log = Engine::Log;
using Engine::LogCapture;

TEST(LogGuard, FailsTheTestOnAnUnexpectedError) {
    LogCapture quiet(LogCapture::Mode::Swallow);
    EXPECT_NONFATAL_FAILURE(Log::Error("the well ran dry"), "did not expect: the well ran dry");
    // The plain macro only intercepts failures raised on its own thread, so an error from another
    // thread needs this one. Joining inside the statement has the line logged before the macro
    // checks.
    EXPECT_NONFATAL_FAILURE_ON_ALL_THREADS(std::thread([] { Log::Error("from a loader"); }).join(),
                                           "did not expect: from a loader");
}

TEST(LogGuard, AnExpectationTakesOneMatchingError) {
    LogCapture quiet(LogCapture::Mode::Swallow);
    Tests::ExpectLogError expected("ran dry");
    Log::Warning("warnings never fail a test");
    EXPECT_NONFATAL_FAILURE(Log::Error("another fault"), "did not expect: another fault");
    Log::Error("the well ran dry");
    // The line before used up the expectation, so a second match counts as unexpected.
    EXPECT_NONFATAL_FAILURE(Log::Error("the well ran dry again"), "did not expect");
}

TEST(LogGuard, FailsWhenTheExpectedErrorNeverCame) {
    LogCapture quiet(LogCapture::Mode::Swallow);
    // The expectation reports when it goes out of scope, so its block must close inside the
    // macro's statement.
    EXPECT_NONFATAL_FAILURE(
        {
            Tests::ExpectLogError expected("ran dry");
            Log::Warning("the well ran dry");
        },
        "expected an error line containing \"ran dry\"");
}

}  // namespace
