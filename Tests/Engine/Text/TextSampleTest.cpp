#include <gtest/gtest.h>

#include "Tests/Engine/Text/TextTest.h"

namespace Tests {
namespace {

// Paints English, Russian, bold, coloured, sized, sprite and wrapped lines, for a person to look at
// in /tmp/text-sample.png (and the glyphs' picture in /tmp/text-atlas.png); checked here only for being drawn
// at all.
TEST_F(TextTest, PaintsASampleForTheEye) {
    Engine::TextStyle style;
    style.size = 30;
    const std::string text =
        "The alpaca eats grass by the sea.\n"
        "Альпака ест траву у моря. Ёжик!\n"
        "<b>Bold wool</b> and plain wool, <color=#E0409A>pink</color>, <color=orange>orange</color>, "
        "<color=#3070FFC0>soft blue</color>\n"
        "<size=20>small</size> <size=44>big</size> <b><color=green>Жирный зелёный</color></b> <sprite "
        "name=coin> 5\n"
        "A long line that wraps at the spaces to fit the box, and a word "
        "Supercalifragilisticexpialidocious that breaks inside. <3 < b > </b> <color=nope>kept</color>";
    Engine::TextLayout layout = Engine::LayOutText(text, style, 620);
    Engine::Image picture =
        PaintText(layout, 640, static_cast<int>(layout.size.y) + 20, {0.12f, 0.16f, 0.22f, 1});
    Engine::SavePng(picture, "/tmp/text-sample.png");
    Engine::SavePng(Engine::Font::Default().Atlas(30, false).Picture(), "/tmp/text-atlas.png");
    EXPECT_GT(layout.lines, 6);
    EXPECT_LE(layout.size.x, 620);
}

}  // namespace
}  // namespace Tests
