/*
 * Runs one table of tagged texts through RenderRichText for both targets. Known tags vanish in
 * plain text and turn into escape sequences for a terminal, while anything that is not a valid tag
 * must come through unchanged.
 */
#include "Engine/Log/RichText.h"

#include <gtest/gtest.h>

namespace {

using Engine::RenderRichText;
using Engine::RichTextTarget;

struct RichTextCase {
    std::string_view text;
    std::string_view plain;
    std::string_view terminal;
};

// Nesting is the subtle part: closing an inner colour brings back the outer one, and inner bold
// tags write nothing because bold is already on. Styles left open end in one full reset. Colours
// go from hex to decimal, so #FF8000 becomes 255;128;0, and an alpha pair is ignored.
constexpr RichTextCase kCases[] = {
    {"no tags", "no tags", "no tags"},
    {"<b>bold</b> <i>slanted</i>", "bold slanted", "\x1b[1mbold\x1b[22m \x1b[3mslanted\x1b[23m"},
    {"<color=#FF8000>hot</color>", "hot", "\x1b[38;2;255;128;0mhot\x1b[39m"},
    {"<color=#ff800040>alpha is dropped</color>", "alpha is dropped",
     "\x1b[38;2;255;128;0malpha is dropped\x1b[39m"},
    {"<color=Red>r<color=blue>b</color>r</color>", "rbr",
     "\x1b[38;2;255;0;0mr\x1b[38;2;0;0;255mb\x1b[38;2;255;0;0mr\x1b[39m"},
    {"<b>a<b>b</b>c</b>", "abc", "\x1b[1mabc\x1b[22m"},
    {"<size=24>big</size> <size=1.5>x", "big x", "big x"},
    {"<b><color=#000000>left open", "left open", "\x1b[1m\x1b[38;2;0;0;0mleft open\x1b[0m"},
    {"stray </b></color> closers", "stray  closers", "stray  closers"},
    {"<u>u</u> <color=nope> <color=#12345> <size=x> <SIZE=2>",
     "<u>u</u> <color=nope> <color=#12345> <size=x> <SIZE=2>",
     "<u>u</u> <color=nope> <color=#12345> <size=x> <SIZE=2>"},
    {"1 < 2 > 0 <<b>x</b>> <", "1 < 2 > 0 <x> <", "1 < 2 > 0 <\x1b[1mx\x1b[22m> <"},
    {"two\n<i>lines</i>", "two\nlines", "two\n\x1b[3mlines\x1b[23m"},
};

TEST(RichText, TagsBecomeTerminalColoursOrAreDropped) {
    for (const RichTextCase& c : kCases) {
        // Names the input in a failure, since all cases share the two checks below.
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RenderRichText(c.text, RichTextTarget::Plain), c.plain);
        EXPECT_EQ(RenderRichText(c.text, RichTextTarget::Terminal), c.terminal);
    }
}

}  // namespace
