/*
 * Checks the small text helpers: writing decimals, counting and cutting UTF-8 by code point,
 * trimming, and matching a prefix whatever its case. Latin and Cyrillic literals are mixed, so
 * that counts of characters and counts of bytes differ.
 */
#include "Engine/Values/TextDetail.h"

#include <gtest/gtest.h>

namespace Engine::Detail {
namespace {

TEST(TextDetail, Decimal) {
    std::string out;
    AppendDecimal(out, 0);
    // The second argument is the least number of digits: 42 is appended as 00042, after the 0
    // already there.
    AppendDecimal(out, 42, 5);
    AppendDecimal(out, 18446744073709551615ull);
    EXPECT_EQ(out, "00004218446744073709551615");
}

TEST(TextDetail, CodePoints) {
    EXPECT_EQ(CodePointCount(""), 0u);
    EXPECT_EQ(CodePointCount("abc"), 3u);
    EXPECT_EQ(CodePointCount("ёжик"), 4u);
    EXPECT_EQ(CodePointCount("∞%"), 2u);
    EXPECT_EQ(FirstCodePoint("ёж"), "ё");
    EXPECT_EQ(FirstCodePoint("AM"), "A");
    EXPECT_EQ(FirstCodePoint(""), "");
    EXPECT_EQ(Trim("  a b\t\n"), "a b");
}

TEST(TextDetail, CaseInsensitivePrefixes) {
    std::size_t length = 0;
    EXPECT_TRUE(StartsWithIgnoreCase("MARCH 5", "march", length));
    EXPECT_EQ(length, 5u);
    EXPECT_TRUE(StartsWithIgnoreCase("МАРТА 2024", "марта", length));
    // The matched length is in bytes: five Cyrillic letters of two bytes each make 10.
    EXPECT_EQ(length, 10u);
    EXPECT_TRUE(StartsWithIgnoreCase("Ёлка", "ёлка", length));
    EXPECT_FALSE(StartsWithIgnoreCase("Mar", "march", length));
    EXPECT_FALSE(StartsWithIgnoreCase("апрель", "август", length));
    // A broken UTF-8 sequence is compared byte by byte and never read past the end.
    EXPECT_FALSE(StartsWithIgnoreCase("\xD0", "\xD0\x90", length));
}

}  // namespace
}  // namespace Engine::Detail
