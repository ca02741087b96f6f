/*
 * Checks text helpers by exact output: changes to identifier names, colour tags for rich text,
 * searches, formatting and the listing of a collection. It needs no engine, since each call
 * depends on its arguments alone.
 */
#include <gtest/gtest.h>

#include "GameCore/Foundation/Utilities/ColorExtensions.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"
#include "GameCore/Foundation/Utilities/Tools.h"

namespace Tests {
namespace {

namespace SE = GameCore::StringExtensions;

TEST(StringExtensionsTest, NameTransformations) {
    struct Case {
        std::string input, titleCase, pascalSplit, spaced;
    };
    // ToTitleCase drops an underscore and capitalises the letter after it, but keeps one at the
    // end. SplitPascalCase capitalises the first letter and puts a space before a capital that
    // does not follow another, so "HPV" stays together. AddSpace puts a space before each capital,
    // even the first, which gives "AbC" a leading space.
    const Case cases[] = {
        {"a_b_c", "aBC", "A_b_c", "a_b_c"},
        {"ab_", "ab_", "Ab_", "ab_"},
        {"maxHPValue", "maxHPValue", "Max HPValue", "max H P Value"},
        {"AbC", "AbC", "Ab C", " Ab C"},
        {"_x", "X", "_x", "_x"},
        {"", "", "", ""},
        {"9lives_A", "9livesA", "9lives_ A", "9lives_ A"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SE::ToTitleCase(c.input), c.titleCase) << c.input;
        EXPECT_EQ(SE::SplitPascalCase(c.input), c.pascalSplit) << c.input;
        EXPECT_EQ(GameCore::Tools::AddSpace(c.input), c.spaced) << c.input;
    }
    EXPECT_EQ(SE::ToCapitalize("x"), "X");
    EXPECT_EQ(SE::ToCapitalize("xyz"), "Xyz");
    // The string forms answer false for two capitals and for an empty string, so a true result
    // implies neither of these.
    EXPECT_FALSE(SE::IsUpper(std::string("AB")));
    EXPECT_FALSE(SE::IsUpper(std::string()));
    EXPECT_TRUE(SE::IsLower(std::string("q")));
}

TEST(StringExtensionsTest, ColourTagsUseTheFixedColours) {
    // The channels are scaled to 255: 0.2 gives 51, or 33 in hex, and 0.5 gives 127.5, rounded to
    // 128, or 80. Alpha is not written.
    EXPECT_EQ(SE::ToColor("hi", Engine::Color{0.2f, 0.5f, 1.0f, 0.0f}), "<b><color=#3380FF>hi</color></b>");
    EXPECT_EQ(SE::yellow("y"), "<b><color=#FFEB04>y</color></b>");
    EXPECT_EQ(SE::gray("g"), "<b><color=#808080>g</color></b>");
    // Without alpha, clear cannot be told from black.
    EXPECT_EQ(SE::clear("c"), "<b><color=#000000>c</color></b>");
    EXPECT_EQ(SE::cyan("c"), "<b><color=#00FFFF>c</color></b>");
    // This helper puts quotation marks around the colour value, unlike ToColor above.
    EXPECT_EQ(GameCore::Tools::LogTextInColor("t", Engine::Color::Red),
              "<b><color=\"#FF0000\">t</color></b>");
    Engine::Color translucent{1, 0, 0, 0.5f};
    // The first flag appends alpha, here 0.5 as 80, and the second wraps the text in tags of its
    // own colour.
    EXPECT_EQ(GameCore::ColorExtensions::ToString(translucent, true, false), "FF000080");
    EXPECT_EQ(GameCore::ColorExtensions::ToString(translucent, false, true),
              "<b><color=#FF0000>FF0000</color></b>");
}

TEST(StringExtensionsTest, SearchesAndFormats) {
    EXPECT_TRUE(SE::Contains("Alpaca", "PAC", GameCore::StringComparison::OrdinalIgnoreCase));
    EXPECT_FALSE(SE::Contains("Alpaca", "PAC", GameCore::StringComparison::Ordinal));
    EXPECT_TRUE(SE::IsNullOrWhitespace(" \t\n"));
    EXPECT_FALSE(SE::IsNullOrWhitespace(" a "));
    // Only the first match is returned, and the result is an empty string when there is none.
    EXPECT_EQ(SE::Regex("level 12 of 20", "[0-9]+"), "12");
    EXPECT_EQ(SE::Regex("none", "[0-9]+"), "");
    EXPECT_EQ(SE::ReplaceByRegex("a1b22", "[0-9]+", "#"), "a#b#");
    // 2.25 is exact in binary, so this is a true half, and it is rounded up to 2.3 and not to the
    // even 2.2.
    EXPECT_EQ(SE::AsFormat("{0:f1} m, {1}", 2.25f, "ok"), "2.3 m, ok");
}

TEST(ToolsListingTest, CollectionListing) {
    std::vector<int> numbers{1, 2, 3};
    // The separator, a line break by default, follows the last item too.
    EXPECT_EQ(GameCore::Tools::LogCollection(&numbers), "3 items integer\n------\n1\n2\n3\n");
    // The selector turns 1 into 10 before formatting; {0} takes that result and {1} the extra
    // argument 7, giving "10/7".
    EXPECT_EQ(GameCore::Tools::LogCollection(
                  &numbers, [](int n) { return n * 10; }, "{0}/{1}", ";", 7),
              "3 items integer\n------\n10/7;20/7;30/7;");
    // A null collection is listed with "Null" in place of the count. The item type has to be named
    // here, because it cannot be deduced from nullptr.
    EXPECT_EQ(GameCore::Tools::LogCollection<int>(nullptr), "Null items integer\n------\n");
}

}  // namespace
}  // namespace Tests
