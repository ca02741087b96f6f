/*
 * Runs the tests with a LogGuard listening, which GoogleTest owns and deletes.
 */
#include <gtest/gtest.h>

#include "Tests/Support/LogGuard.h"

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new Tests::LogGuard);
    return RUN_ALL_TESTS();
}
