/*
 * Checks colour arithmetic, interpolation and the conversion to and from HTML colour text. Parsing
 * goes through Parsed where success is expected and calls ParseHtmlColor directly where the result
 * flag or an untouched output matters. The last test joins both directions by writing back what
 * was parsed.
 */
#include "Engine/Values/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

// Starts from a colour that no test expects, so a parse that reports success without writing every
// channel, alpha included, shows up in the comparison. A failed parse is recorded and the starting
// colour returned.
Color Parsed(std::string_view text) {
    Color c{0.123f, 0.456f, 0.789f, 0.5f};
    EXPECT_TRUE(ParseHtmlColor(text, c)) << text;
    return c;
}

TEST(Color, DefaultsAndConstants) {
    constexpr Color c{};
    EXPECT_EQ(c, (Color{0, 0, 0, 1}));
    EXPECT_EQ((Color{1, 0.5f, 0}).a, 1.0f);
    EXPECT_EQ(Color::White, (Color{1, 1, 1, 1}));
    EXPECT_EQ(Color::Black, (Color{0, 0, 0, 1}));
    EXPECT_EQ(Color::Clear, (Color{0, 0, 0, 0}));
    EXPECT_EQ(Color::Red, (Color{1, 0, 0, 1}));
    EXPECT_EQ(Color::Green, (Color{0, 1, 0, 1}));
    EXPECT_EQ(Color::Blue, (Color{0, 0, 1, 1}));
    EXPECT_EQ(Color::Yellow, (Color{1, 1, 0, 1}));
    EXPECT_EQ(Color::Gray, Color::Grey);
    // Compiles only while the constants are usable in constant expressions.
    static_assert(Color::Red.r == 1.0f);
}

TEST(Color, Arithmetic) {
    // Alpha is computed like the other channels and nothing is clamped: two opaque colours add up
    // to alpha 2.
    EXPECT_EQ(Color::Red + Color::Green, (Color{1, 1, 0, 2}));
    EXPECT_EQ(Color::White - Color::Red, (Color{0, 1, 1, 0}));
    EXPECT_EQ(Color::White * 0.5f, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
    EXPECT_EQ(2.0f * Color::Gray, (Color{1, 1, 1, 2}));
    EXPECT_EQ((Color{1, 0.5f, 0.25f, 1} * Color{0.5f, 0.5f, 1, 0}), (Color{0.5f, 0.25f, 0.25f, 0}));
    EXPECT_EQ(Color::White / 4.0f, (Color{0.25f, 0.25f, 0.25f, 0.25f}));
    Color c = Color::Black;
    c += Color{0.25f, 0, 0, 0};
    EXPECT_EQ(c, (Color{0.25f, 0, 0, 1}));
    EXPECT_NE(Color::Red, Color::Blue);
}

TEST(Color, LerpAndApproximately) {
    EXPECT_EQ(Lerp(Color::Black, Color::White, 0.5f), (Color{0.5f, 0.5f, 0.5f, 1}));
    // Lerp limits the factor to 0 to 1, so 3 gives the end colour and -3 the start. LerpUnclamped
    // goes past the end: from 0 towards 0.5 with factor 2 gives 1.
    EXPECT_EQ(Lerp(Color::Black, Color::White, 3.0f), Color::White);
    EXPECT_EQ(Lerp(Color::Black, Color::White, -3.0f), Color::Black);
    EXPECT_EQ(LerpUnclamped(Color::Black, Color::Gray, 2.0f), (Color{1, 1, 1, 1}));
    EXPECT_TRUE(Approximately(Color{0.1f + 0.2f, 0, 0, 1}, Color{0.3f, 0, 0, 1}));
    EXPECT_FALSE(Approximately(Color{0.3f, 0, 0, 1}, Color{0.3f, 0, 0, 0.99f}));
}

TEST(Color, ParsesHexForms) {
    EXPECT_EQ(Parsed("#FF0000"), Color::Red);
    EXPECT_EQ(Parsed("#ff000080"), (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(Parsed("#F00"), Color::Red);
    // Short forms double each digit, so F808 reads as FF, 88, 00, 88, with the fourth digit as
    // alpha. Forms without alpha digits are opaque.
    EXPECT_EQ(Parsed("#F808"), (Color{1, 0x88 / 255.0f, 0, 0x88 / 255.0f}));
    EXPECT_EQ(Parsed("#00000000"), Color::Clear);
    EXPECT_EQ(Parsed("#aBcDeF"), (Color{0xAB / 255.0f, 0xCD / 255.0f, 0xEF / 255.0f, 1}));
}

TEST(Color, ParsesNames) {
    EXPECT_EQ(Parsed("red"), Color::Red);
    EXPECT_EQ(Parsed("RED"), Color::Red);
    EXPECT_EQ(Parsed("White"), Color::White);
    // The names follow HTML, not the constants: "green" is the half-bright 008000, while "lime"
    // has the value of Color::Green.
    EXPECT_EQ(ToHtmlRGB(Parsed("green")), "008000");
    EXPECT_EQ(ToHtmlRGB(Parsed("lime")), "00FF00");
    EXPECT_EQ(ToHtmlRGB(Parsed("grey")), "808080");
    EXPECT_EQ(ToHtmlRGB(Parsed("gray")), "808080");
    EXPECT_EQ(ToHtmlRGB(Parsed("orange")), "FFA500");
    EXPECT_EQ(ToHtmlRGB(Parsed("darkblue")), "0000A0");
    EXPECT_EQ(ToHtmlRGB(Parsed("lightblue")), "ADD8E6");
    EXPECT_EQ(ToHtmlRGB(Parsed("silver")), "C0C0C0");
    EXPECT_EQ(ToHtmlRGB(Parsed("brown")), "A52A2A");
    EXPECT_EQ(Parsed("aqua"), Parsed("cyan"));
    EXPECT_EQ(Parsed("fuchsia"), Parsed("magenta"));
    for (const char* name :
         {"red",     "cyan",  "blue",   "darkblue", "lightblue", "purple", "yellow", "lime",
          "fuchsia", "white", "silver", "grey",     "black",     "orange", "brown",  "maroon",
          "green",   "olive", "navy",   "teal",     "aqua",      "magenta"}) {
        EXPECT_EQ(Parsed(name).a, 1.0f) << name;
    }
}

TEST(Color, RejectsMalformedTextAndLeavesTheOutputAlone) {
    // The digit count must be 3, 4, 6 or 8. "#FF 000" and "#-10000" do have six characters after
    // the '#', so they are refused for the characters themselves, which a lenient number parser
    // might accept.
    for (const char* text : {"", "#", "#12", "#12345", "#1234567", "#123456789", "#GG0000", "FF0000", "red2",
                             "re d", "#FF 000", " red", "#-10000"}) {
        Color c{0.25f, 0.5f, 0.75f, 1};
        EXPECT_FALSE(ParseHtmlColor(text, c)) << text;
        EXPECT_EQ(c, (Color{0.25f, 0.5f, 0.75f, 1})) << text;
    }
}

TEST(Color, WritesUpperCaseHexRoundedAndClamped) {
    EXPECT_EQ(ToHtmlRGB(Color::Red), "FF0000");
    EXPECT_EQ(ToHtmlRGBA(Color::Red), "FF0000FF");
    EXPECT_EQ(ToHtmlRGBA(Color::Clear), "00000000");
    EXPECT_EQ(ToHtmlRGB(Color{0.5f, 0.2f, 0.8f}), "8033CC");
    // Rounded, not truncated: 0.999 * 255 = 254.7 and 0.003 * 255 = 0.765.
    EXPECT_EQ(ToHtmlRGB(Color{0.999f, 0.003f, 0.0019f}), "FF0100");
    // Channels outside 0 to 1 are clamped before scaling, so 1.5 writes FF and -1 writes 00; NaN
    // also writes 00.
    EXPECT_EQ(ToHtmlRGBA(Color{1.5f, -1, 2, -0.5f}), "FF00FF00");
    EXPECT_EQ(ToHtmlRGB(Color{std::nanf(""), 1, 1}), "00FFFF");
}

TEST(Color, EveryByteRoundTrips) {
    constexpr char kHex[] = "0123456789ABCDEF";
    for (int b = 0; b < 256; ++b) {
        // The high four bits pick the first digit and the low four the second: 171 gives "AB" and
        // the text "AB80ABAB". Green stays at 80 so that it differs from its neighbours.
        const std::string two{kHex[b >> 4], kHex[b & 15]};
        const std::string text = two + "80" + two + two;
        Color c;
        ASSERT_TRUE(ParseHtmlColor("#" + text, c));
        EXPECT_EQ(ToHtmlRGBA(c), text);
    }
}

}  // namespace
}  // namespace Engine
