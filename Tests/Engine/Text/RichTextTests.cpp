/*
 * Checks the rich text reader by itself, with no engine or font: what text is left once tags are
 * stripped, and which pieces a tagged string is split into. A tag that is unclosed, stray, unknown
 * or has a bad value counts as ordinary text and must come through unchanged.
 */
#include <gtest/gtest.h>

#include "Engine/Text/RichTextTags.h"
#include "Engine/Text/TextLayout.h"

namespace Tests {
namespace {

using Kind = Engine::RichPiece::Kind;

TEST(RichText, StripsTheTagsThatTakeEffectAndKeepsTheRestAsWritten) {
    struct Case {
        const char* text;
        const char* plain;
    };
    // Kinds of tag close independently, so crossed pairs still take effect. In "<<b>>x</b>>" only
    // the inner tags go: the outer "<", the ">" after each tag and the x remain, giving "<>x>".
    for (Case c : {
             Case{"plain", "plain"},
             {"<b>bold</b> and <color=#FF0000>red</color>", "bold and red"},
             {"<b><color=\"#00FFFFFF\"><size=40>nested</size></color></b>!", "nested!"},
             {"<b>crossed <color=red>kinds</b> close</color>", "crossed kinds close"},
             {"<b>never closed", "<b>never closed"},
             {"stray </b> and </color>", "stray </b> and </color>"},
             {"<color=nope>x</color> <size=-3>y</size> <size=big>z</size>",
              "<color=nope>x</color> <size=-3>y</size> <size=big>z</size>"},
             {"<i>ours only</i> <B>case</B>", "<i>ours only</i> <B>case</B>"},
             {"a < b > c <3 <<b>>x</b>>", "a < b > c <3 <>x>"},
             {"<sprite name=\"coin\"> 5 <sprite=plus><sprite name=star>", " 5 "},
             {"<sprite name=> <sprite=\"a b\">", "<sprite name=> <sprite=\"a b\">"},
             {"cut <color=red", "cut <color=red"},
         }) {
        EXPECT_EQ(Engine::StripRichText(c.text), c.plain) << c.text;
    }
}

TEST(RichText, TagsCarryTheirColourSizeAndName) {
    const auto pieces = Engine::ReadRichText("<color=#FF000080><size=12.5>a</size></color><sprite=coin>");
    // The six pieces are colour, size, the text "a", end of size, end of colour and sprite. The
    // last two hex digits are alpha: 80 is 128 of 255.
    ASSERT_EQ(pieces.size(), 6u);
    EXPECT_EQ(pieces[0].kind, Kind::Color);
    EXPECT_EQ(pieces[0].color, (Engine::Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(pieces[1].kind, Kind::Size);
    EXPECT_FLOAT_EQ(pieces[1].size, 12.5f);
    EXPECT_EQ(pieces[2].text, "a");
    EXPECT_EQ(pieces[3].kind, Kind::EndSize);
    EXPECT_EQ(pieces[5].kind, Kind::Sprite);
    EXPECT_EQ(pieces[5].name, "coin");
}

}  // namespace
}  // namespace Tests
