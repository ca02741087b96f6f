/*
 * Loads fonts from data files, lays out short texts with them and checks which atlas the quads
 * point at, how wide the glyphs are and which errors were logged. The YAML assets, and in one case
 * junk bytes in place of a font, are written before the load that reads them. Where a face cannot
 * be used, the quads are compared with those of the engine's default font. Log captures are
 * created ahead of the load or layout that may report an error, so nothing escapes the count.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Text/FaceAtlas.h"
#include "Tests/Engine/Text/TextTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::LogLevel;

// The size stays at the style's default, which the tests rely on when they look for the quads in
// the 32 pixel atlas. Width 0 sets no wrapping limit.
Engine::TextLayout LayWith(Engine::Font& font, std::string_view text, bool bold = false) {
    Engine::TextStyle style;
    style.font = &font;
    style.bold = bold;
    return Engine::LayOutText(text, style, 0);
}

TEST_F(TextTest, AFontIsWrittenInDataFilesAndReadsItsFaces) {
    Write("Fonts/Round.yaml", "Engine.Font: {path: Fonts/Comfortaa-Bold.ttf}\n");
    auto& font = Engine().Assets().Load<Engine::Font>("Fonts/Round");
    EXPECT_EQ(font.path, "Fonts/Comfortaa-Bold.ttf");
    Engine::TextLayout layout = LayWith(font, "Wool");
    ASSERT_EQ(layout.quads.size(), 4u);
    // Atlases are compared by address, so Atlas has to return the same object each time for one
    // size and boldness.
    EXPECT_EQ(layout.quads[0].atlas, &font.Atlas(32, false));
    EXPECT_NE(layout.quads[0].atlas, &Engine::Font::Default().Atlas(32, false));

    // Without a bold file, bold is the regular face thickened: wider strokes, its own atlas.
    Engine::TextLayout plain = LayWith(Engine::Font::Default(), "l");
    Engine::TextLayout thick = LayWith(font, "l", true);
    EXPECT_NE(thick.quads[0].atlas, layout.quads[0].atlas);
    // The letter l is narrow, so a wider stroke shows directly in the width of its quad. The
    // measure here is the default font's regular l, not this font's own.
    EXPECT_GT(thick.quads[0].max.x - thick.quads[0].min.x, plain.quads[0].max.x - plain.quads[0].min.x);
}

TEST_F(TextTest, AMissingOrBrokenFontLogsOnceAndUsesTheEnginesFace) {
    Write("Fonts/Gone.yaml", "Engine.Font: {path: Fonts/Gone.ttf}\n");
    Write("Fonts/Junk.ttf", "this is no font");
    Write("Fonts/Junk.yaml", "Engine.Font: {path: Fonts/Junk.ttf, boldPath: Fonts/NoBold.ttf}\n");
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    AllowLogErrors expected;
    auto& gone = Engine().Assets().Load<Engine::Font>("Fonts/Gone");
    auto& junk = Engine().Assets().Load<Engine::Font>("Fonts/Junk");
    for (Engine::Font* font : {&gone, &junk}) {
        // The first round is regular and the second bold, and both must land in the default font's
        // atlas of the same boldness. Four layouts over two fonts may still log only two errors,
        // so a failure has to be remembered per font.
        for (int i = 0; i < 2; ++i) {
            Engine::TextLayout layout = LayWith(*font, "Hi", i == 1);
            ASSERT_EQ(layout.quads.size(), 2u);
            EXPECT_EQ(layout.quads[0].atlas, &Engine::Font::Default().Atlas(32, i == 1));
            EXPECT_GT(Coverage(layout.quads[0]), 0.5f);
        }
    }
    // One line for each file, naming it; the missing bold file of a broken face is never read.
    ASSERT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources/Fonts/Gone.ttf"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources/Fonts/Junk.ttf"));
}

TEST_F(TextTest, AMissingBoldFileThickensTheRegularFace) {
    Write("Fonts/HalfBold.yaml",
          "Engine.Font: {path: Fonts/Comfortaa-Regular.ttf, boldPath: Fonts/NoBold.ttf}\n");
    Engine::LogCapture quiet(Engine::LogCapture::Mode::Swallow);
    ExpectLogError error("Resources/Fonts/NoBold.ttf");
    auto& font = Engine().Assets().Load<Engine::Font>("Fonts/HalfBold");
    // Bold comes first, so thickening is tried before any regular text of this font has been laid
    // out.
    Engine::TextLayout thick = LayWith(font, "l", true);
    Engine::TextLayout plain = LayWith(font, "l");
    ASSERT_EQ(thick.quads.size(), 1u);
    EXPECT_GT(thick.quads[0].max.x - thick.quads[0].min.x, plain.quads[0].max.x - plain.quads[0].min.x);
}

/// An engine whose resources hold no font at all.
class NoFontTest : public EngineTest {};

TEST_F(NoFontTest, WithoutTheEnginesFaceTextIsEmptyBoxes) {
    // The fixture adds no SetUp of its own, so the test starts the engine itself.
    Start();
    Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
    AllowLogErrors expected;
    Engine::TextStyle style;
    style.align = Engine::TextAlign::UpperCenter;
    Engine::TextLayout first = Engine::LayOutText("Hi <b>there</b>\nПривет", style, 300);
    Engine::TextLayout again = Engine::LayOutText("Hi <b>there</b>\nПривет", style, 300);
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "$Fonts/Default"));
    // "Hi there" gives 7 quads and "Привет" 6; the space, the line break and the tags give none.
    ASSERT_EQ(first.quads.size(), 13u);
    EXPECT_EQ(first.lines, 2);
    EXPECT_GT(first.quads[0].max.x, first.quads[0].min.x);
    // Quad 0 is the regular H and quad 5 the bold r, so the box sits at the same place for both
    // weights.
    EXPECT_EQ(first.quads[0].uvMin, first.quads[5].uvMin);  // every character is the one box
    EXPECT_GT(Coverage(first.quads[0]), 0.5f);
    EXPECT_EQ(again.quads.size(), first.quads.size());

    // A face file that goes missing under a present Default.yaml is the same: one line, boxes.
    Write("Fonts/Default.yaml", "Engine.Font: {path: Fonts/Nowhere.ttf}\n");
    // Starting again makes the engine look for its default font anew, now that Default.yaml
    // exists.
    Start();
    Engine::TextLayout boxes = Engine::LayOutText("ab", style, 0);
    Engine::LayOutText("cd", style, 0);
    // The capture spans both starts: one error from the first half and one from here, though two
    // more texts were laid out.
    EXPECT_EQ(log.Count(LogLevel::Error), 2u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Resources/Fonts/Nowhere.ttf"));
    ASSERT_EQ(boxes.quads.size(), 2u);
    EXPECT_GT(Coverage(boxes.quads[1]), 0.5f);
}

}  // namespace
}  // namespace Tests
