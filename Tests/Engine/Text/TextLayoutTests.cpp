/*
 * Lays out strings at known sizes and checks line counts, measured size, quad positions, colours
 * and atlas coordinates. At the default 32 pixels a line is 32 high, y grows downwards, and
 * spaces, line breaks and tags that take effect produce no quads, so expected counts cover visible
 * characters and sprites. Several tests first measure a piece of text alone and use that width to
 * predict where it lands in a larger layout. The atlas test works on the glyph pictures directly,
 * then checks that a layout's texture coordinates still match them after the picture has grown.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <map>

#include "Engine/Json/Utf8.h"
#include "Engine/Text/FaceAtlas.h"
#include "Tests/Engine/Text/TextTest.h"

namespace Tests {
namespace {

using Engine::TextAlign;
using Engine::TextQuad;

/// The glyph quads, grouped by the line (the rounded top of the line) they stand on.
std::map<int, std::vector<TextQuad>> ByLine(const Engine::TextLayout& layout, float lineHeight) {
    std::map<int, std::vector<TextQuad>> lines;
    for (const TextQuad& quad : layout.quads)
        lines[static_cast<int>(quad.max.y / lineHeight - 0.2f)].push_back(quad);
    return lines;
}

float Right(const std::vector<TextQuad>& quads) {
    // Zero is also the result for an empty list.
    float right = 0;
    for (const TextQuad& quad : quads)
        right = std::max(right, quad.max.x);
    return right;
}

TEST_F(TextTest, MeasuresAndWrapsAtTheLastSpaceOrInsideALongWord) {
    Engine::TextLayout fits = Lay("Hello herd", 400);
    EXPECT_EQ(fits.lines, 1);
    EXPECT_EQ(fits.quads.size(), 9u);
    EXPECT_FLOAT_EQ(fits.size.y, 32);
    EXPECT_GT(fits.size.x, 100);
    EXPECT_EQ(Lay("Hello herd").size, fits.size);

    // "one two three" is a little wider than 150 pixels: "three" goes down, the space hangs.
    const float oneTwo = Lay("one two").size.x;
    const float all = Lay("one two three").size.x;
    // The wrap is only put to the test if 150 lies between the two widths, so that is asserted
    // before the wrapped layout is examined.
    ASSERT_LT(oneTwo, 150);
    ASSERT_GT(all, 150);
    Engine::TextLayout wrapped = Lay("one two three", 150);
    EXPECT_EQ(wrapped.lines, 2);
    // The space at the break is left out of the width, so the block is exactly as wide as "one
    // two".
    EXPECT_FLOAT_EQ(wrapped.size.x, oneTwo);
    EXPECT_FLOAT_EQ(wrapped.size.y, 64);
    auto lines = ByLine(wrapped, 32);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines.begin()->second.size(), 6u);
    EXPECT_EQ(lines.rbegin()->second.size(), 5u);
    EXPECT_LT(lines.rbegin()->second.front().min.x, 3);  // "three" starts at the left again

    // A word wider than the box breaks inside it, and no glyph passes the edge.
    Engine::TextLayout broken = Lay("Supercalifragilistic", 90);
    // The word has 20 letters, so 20 quads mean that breaking inside it neither drops nor repeats
    // a letter.
    EXPECT_GE(broken.lines, 3);
    EXPECT_EQ(broken.quads.size(), 20u);
    for (const TextQuad& quad : broken.quads)
        EXPECT_LE(quad.max.x, 90.5f);

    Engine::TextLayout breaks = Lay("a\n\nb\n");
    // The lines are "a", an empty one, "b" and the empty one after the last break: 4 * 32 = 128.
    // Empty text, by contrast, has no line at all.
    EXPECT_EQ(breaks.lines, 4);
    EXPECT_FLOAT_EQ(breaks.size.y, 128);
    EXPECT_EQ(Lay("").lines, 0);
}

TEST_F(TextTest, AlignsEachLineAndTheBlockInTheBox) {
    Engine::TextStyle style;
    const float width = 400, height = 200;
    const float wide = Lay("Wide line here").size.x;
    const float narrow = Lay("Tiny").size.x;
    struct Case {
        TextAlign align;
        float column, row;  // 0, 0.5 or 1 of the free room
    };
    for (Case c : {Case{TextAlign::UpperLeft, 0, 0},
                   {TextAlign::UpperCenter, 0.5f, 0},
                   {TextAlign::UpperRight, 1, 0},
                   {TextAlign::MiddleLeft, 0, 0.5f},
                   {TextAlign::MiddleCenter, 0.5f, 0.5f},
                   {TextAlign::MiddleRight, 1, 0.5f},
                   {TextAlign::LowerLeft, 0, 1},
                   {TextAlign::LowerCenter, 0.5f, 1},
                   {TextAlign::LowerRight, 1, 1}}) {
        style.align = c.align;
        Engine::TextLayout layout = Engine::LayOutText("Wide line here\nTiny", style, width, height);
        std::vector<TextQuad> first, second;
        const float top = std::min_element(layout.quads.begin(), layout.quads.end(), [](auto& a, auto& b) {
                              return a.min.y < b.min.y;
                          })->min.y;
        // Line tops are 32 pixels apart, so a cut 30 below the topmost glyph parts the two lines.
        // The counts that follow confirm it: 12 letters in the first and 4 in the second.
        for (const TextQuad& quad : layout.quads)
            (quad.min.y < top + 30 ? first : second).push_back(quad);
        ASSERT_EQ(first.size(), 12u) << static_cast<int>(c.align);
        ASSERT_EQ(second.size(), 4u);
        // Two lines take 64 of the 200 pixels, which leaves 136 free: the block starts at 0, 68 or
        // 136 for upper, middle and lower.
        const float blockTop = c.row * (height - 64);
        EXPECT_NEAR(top, blockTop + 2, 6) << static_cast<int>(c.align);  // capitals start near the line's top
        // Column 0 puts the right end at the line's own width, column 1 at 400, and 0.5 halfway
        // between. Each line is placed by its own width, so both are checked.
        EXPECT_NEAR(Right(first), c.column * (width - wide) + wide, 3) << static_cast<int>(c.align);
        EXPECT_NEAR(Right(second), c.column * (width - narrow) + narrow, 3) << static_cast<int>(c.align);
        // The size reported is that of the text, not of the box, and stays the same for every
        // alignment.
        EXPECT_EQ(layout.size, (glm::vec2{wide, 64}));
    }
    // Without a width, lines align to the widest.
    style.align = TextAlign::UpperRight;
    Engine::TextLayout free = Engine::LayOutText("Wide line here\nTiny", style, 0);
    EXPECT_NEAR(Right(free.quads), wide, 3);
}

TEST_F(TextTest, LineSpacingSpreadsTheLines) {
    Engine::TextStyle style;
    style.lineSpacing = 1.5f;
    Engine::TextLayout layout = Engine::LayOutText("a\nb\nc", style, 0);
    // Spacing applies to the steps between lines and not to the last line: two steps of 48 are 96,
    // plus 32 makes 128. The first and third letters are therefore 96 apart.
    EXPECT_FLOAT_EQ(layout.size.y, 32 * 1.5f * 2 + 32);
    EXPECT_NEAR(layout.quads[2].min.y - layout.quads[0].min.y, 96, 1);
}

TEST_F(TextTest, TagsColourSizeAndEmbolden) {
    Engine::TextStyle style;
    style.color = {1, 1, 1, 0.5f};
    Engine::TextLayout layout = Engine::LayOutText(
        "a<color=#FF0000>b<color=#00FF0080>c</color>d</color><color=orange>e</color>"
        "<size=64>H</size>H<b>H</b>",
        style, 0);
    ASSERT_EQ(layout.quads.size(), 8u);
    EXPECT_EQ(layout.quads[0].color, style.color);
    // A tag's colour replaces the style's, but its alpha is multiplied by the style's 0.5. Red
    // without alpha digits ends at 0.5, and the green with 80 at 128 / 255 * 0.5, about 0.25. The
    // inner colour is not mixed with the outer one, and "d" is red again once the inner tag
    // closes.
    EXPECT_EQ(layout.quads[1].color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.quads[2].color, (Engine::Color{0, 1, 0, 128 / 255.0f * 0.5f}));
    EXPECT_EQ(layout.quads[3].color, (Engine::Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(layout.quads[4].color, (Engine::Color{1, 165 / 255.0f, 0, 0.5f}));

    const TextQuad &big = layout.quads[5], &plain = layout.quads[6], &bold = layout.quads[7];
    // The same letter at 64 and at 32 pixels, so twice the height, while the line grows to its
    // largest size.
    EXPECT_NEAR((big.max.y - big.min.y) / (plain.max.y - plain.min.y), 2, 0.15);
    EXPECT_NEAR(big.max.y, plain.max.y, 1);  // one baseline
    EXPECT_FLOAT_EQ(layout.size.y, 64);
    EXPECT_NE(bold.atlas, plain.atlas);
    EXPECT_GT(bold.max.x - bold.min.x, plain.max.x - plain.min.x);

    // With rich text off, the tags are text.
    style.rich = false;
    // All 8 characters of "<b>x</b>" now get a quad.
    EXPECT_EQ(Engine::LayOutText("<b>x</b>", style, 0).quads.size(), 8u);
}

TEST_F(TextTest, MalformedAndUnclosedTagsShowAsWritten) {
    for (const char* text :
         {"<b>x", "x</color>", "<color=#12>x</color>", "<size=0>x</size>", "<wave>x</wave>"}) {
        Engine::TextLayout layout = Lay(text);
        // These texts are ASCII without spaces, so the bytes left after stripping equal the quads
        // expected: "<b>x" gives 4.
        EXPECT_EQ(layout.quads.size(), Engine::StripRichText(text).size()) << text;
        for (const TextQuad& quad : layout.quads)
            EXPECT_GT(Coverage(quad), 0.5f) << text;
    }
}

TEST_F(TextTest, SpritesAreSquaresOneLineHigh) {
    Engine::TextLayout layout = Lay("<sprite name=\"coin\"> 5 <size=48><sprite=plus></size>");
    ASSERT_EQ(layout.quads.size(), 3u);
    const TextQuad &coin = layout.quads[0], &plus = layout.quads[2];
    EXPECT_EQ(coin.sprite, "coin");
    // A sprite quad has a name and a null atlas, so code that reads the atlas must check for that
    // first.
    EXPECT_EQ(coin.atlas, nullptr);
    EXPECT_EQ(coin.min.x, 0);
    EXPECT_EQ(coin.max - coin.min, (glm::vec2{32, 32}));
    // Both stand on the line's baseline, where the digit's foot is.
    const float baseline = layout.quads[1].max.y;
    // The squares reach a little below the digit's foot, the 48 pixel one further than the 32
    // pixel one.
    EXPECT_GT(coin.max.y, baseline + 2);
    EXPECT_LT(coin.max.y, plus.max.y);
    EXPECT_LT(coin.min.y, baseline - 20);
    EXPECT_EQ(plus.sprite, "plus");
    EXPECT_EQ(plus.max - plus.min, (glm::vec2{48, 48}));
    EXPECT_GT(layout.quads[1].min.x, coin.max.x);  // the space, then "5"
    EXPECT_GT(plus.min.x, layout.quads[1].max.x);
    EXPECT_EQ(layout.quads[1].sprite, "");
}

TEST_F(TextTest, BrokenUtf8AndMissingGlyphsShowABox) {
    // A lone byte, a lead byte without its follower, and a sequence cut short: one U+FFFD each.
    const Engine::TextLayout broken = Lay("a\xff\xc3(b\xe2\x82");
    const Engine::TextLayout replaced = Lay("a\xef\xbf\xbd\xef\xbf\xbd(b\xef\xbf\xbd");
    // The quads are a, box, box, (, b, box. The bracket after the lead byte must survive, so a bad
    // sequence may not swallow the byte that breaks it off.
    ASSERT_EQ(broken.quads.size(), 6u);
    ASSERT_EQ(replaced.quads.size(), 6u);
    for (size_t i = 0; i < broken.quads.size(); ++i) {
        EXPECT_EQ(broken.quads[i].min, replaced.quads[i].min);
        EXPECT_EQ(broken.quads[i].uvMin, replaced.quads[i].uvMin);
    }
    // The face has no U+FFFD nor these, and shows its missing-glyph box for each.
    const Engine::TextLayout lacking = Lay("\xe4\xb8\xad\xf0\x9f\x90\x91");
    // One three-byte and one four-byte character, each valid, so two quads and not seven.
    ASSERT_EQ(lacking.quads.size(), 2u);
    EXPECT_EQ(lacking.quads[0].uvMin, broken.quads[1].uvMin);
    EXPECT_GT(Coverage(lacking.quads[1]), 0.5f);
}

TEST_F(TextTest, OddSizesAndBoxesLayOutWithoutFault) {
    struct Case {
        float size, width, height, spacing;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    std::string deep, brackets(5000, '<');
    // Each round adds 23 bytes of opening tags that never close, 6901 bytes in all with the final
    // x. This strains both the search for closing tags and the depth of nesting.
    for (int i = 0; i < 300; ++i)
        deep += "<b><color=red><size=12>";
    deep += "x";
    for (const Case& c : {Case{1e30f, 100, 0, 1},
                          {0.3f, nan, nan, nan},
                          {32, -5, -5, -2},
                          {32, inf, inf, inf},
                          {nan, 100, 100, 1},
                          {-4, 100, 100, 1},
                          {700, 1, 0, 1}}) {
        Engine::TextStyle style;
        style.size = c.size;
        style.lineSpacing = c.spacing;
        for (const std::string& text : {std::string("Wool <size=1000>Big</size>\n\tend"), deep, brackets}) {
            Engine::TextLayout layout = Engine::LayOutText(text, style, c.width, c.height);
            // A comparison with NaN is false, so this also fails if a NaN from the input reaches
            // the measured size.
            EXPECT_GE(layout.size.y, 0);
            // Written as a negation so that a NaN size is caught along with the negative one;
            // "c.size <= 0" would let NaN pass by.
            if (!(c.size > 0)) {
                EXPECT_TRUE(layout.quads.empty());
            }
        }
    }
    EXPECT_EQ(Lay(brackets).quads.size(), brackets.size());
    EXPECT_EQ(Lay(deep).quads.size(), deep.size());  // never closed, every tag shows
}

TEST_F(TextTest, CyrillicHasGlyphsWithSizeAndCoverage) {
    const std::string russian = "Съешь же ещё этих мягких французских булок";
    Engine::TextLayout layout = Lay(russian);
    EXPECT_EQ(layout.quads.size(), 36u);  // every letter, no spaces
    for (const TextQuad& quad : layout.quads) {
        EXPECT_GT(quad.max.x - quad.min.x, 1);
        EXPECT_GT(quad.max.y - quad.min.y, 1);
        EXPECT_GT(Coverage(quad), 0.5f);
    }
    // Not the missing-glyph box: two different letters have different pictures.
    EXPECT_NE(layout.quads[0].uvMin, layout.quads[1].uvMin);
}

TEST_F(TextTest, TheAtlasGrowsWithoutLosingEarlierGlyphs) {
    Engine::Font& font = Engine::Font::Default();
    // The static_cast is unchecked and needs the atlas to really be a FaceAtlas, whose Find is
    // used below.
    auto& atlas = static_cast<Engine::FaceAtlas&>(font.Atlas(32, false));
    // Kept as a copy, so that later lookups cannot change the values compared after the atlas has
    // grown.
    const Engine::Glyph first = atlas.Find(U'A');
    // The picture is read afresh at each call, because growth changes its width and with it the
    // offset of every row. Only alpha, the fourth byte of a pixel, is collected.
    auto pixels = [&](const Engine::Glyph& glyph) {
        std::vector<uint8_t> alpha;
        for (int y = glyph.y; y < glyph.y + glyph.height; ++y)
            for (int x = glyph.x; x < glyph.x + glyph.width; ++x)
                alpha.push_back(
                    atlas.Picture().pixels[(static_cast<size_t>(y) * atlas.Picture().width + x) * 4 + 3]);
        return alpha;
    };
    const std::vector<uint8_t> before = pixels(first);
    const int side = atlas.Picture().width;
    const uint64_t version = atlas.Version();
    // The loop stops before the tilde: 93 characters here and 64 Cyrillic letters next, enough to
    // outgrow the first picture.
    for (char32_t c = U'!'; c < U'~'; ++c)
        atlas.Find(c);
    for (char32_t c = U'\u0410'; c <= U'\u044f'; ++c)
        atlas.Find(c);
    EXPECT_GT(atlas.Picture().width, side);
    EXPECT_EQ(atlas.Picture().height, atlas.Picture().width);
    EXPECT_GT(atlas.Version(), version);
    // Growth must leave a placed glyph at the same pixel with the same alpha.
    EXPECT_EQ(pixels(atlas.Find(U'A')), before);
    EXPECT_EQ(atlas.Find(U'A').x, first.x);

    // Glyphs do not overlap.
    std::vector<Engine::Glyph> glyphs;
    for (char32_t c = U'!'; c < U'~'; ++c)
        glyphs.push_back(atlas.Find(c));
    for (size_t i = 0; i < glyphs.size(); ++i)
        for (size_t j = i + 1; j < glyphs.size(); ++j) {
            const auto &a = glyphs[i], &b = glyphs[j];
            // Rectangles that merely share an edge count as apart.
            const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y ||
                               b.y + b.height <= a.y;
            EXPECT_TRUE(apart) << i << " " << j;
        }

    // A layout that itself grows the atlas still points every glyph at its own picture.
    auto& fresh = static_cast<Engine::FaceAtlas&>(font.Atlas(40, false));
    const int freshSide = fresh.Picture().width;
    std::string many;
    for (char32_t c = U'!'; c < U'~'; ++c)
        Engine::AppendUtf8(many, c);
    for (char32_t c = U'\u0410'; c <= U'\u044f'; ++c)
        Engine::AppendUtf8(many, c);
    Engine::TextStyle style;
    style.size = 40;
    Engine::TextLayout layout = Engine::LayOutText(many, style, 0);
    ASSERT_GT(fresh.Picture().width, freshSide);
    for (size_t i : {size_t{0}, layout.quads.size() - 1}) {
        const Engine::Glyph& glyph = fresh.Find(i == 0 ? U'!' : U'\u044f');
        // Texture coordinates are fractions of the picture and must be taken against its final
        // size. A glyph at x 100 in a 256 pixel picture would be 0.39, which points at 200 once
        // the picture is 512 wide. The first glyph was placed before the growth, the last one
        // closes the text.
        EXPECT_EQ(layout.quads[i].uvMin * glm::vec2(fresh.Picture().width, fresh.Picture().height),
                  glm::vec2(glyph.x, glyph.y));
    }
}

}  // namespace
}  // namespace Tests
