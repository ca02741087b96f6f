/*
 * Checks that a FormatError converts to std::runtime_error and that what() returns its message
 * unchanged.
 */
#include "Engine/Values/FormatError.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(FormatError, IsARuntimeError) {
    const FormatError e("Format: bad");
    const std::runtime_error& base = e;
    EXPECT_STREQ(base.what(), "Format: bad");
}

}  // namespace
}  // namespace Engine
