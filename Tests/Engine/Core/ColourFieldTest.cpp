/*
 * Loads colours from scene text and reads them back from the image component, then passes a
 * malformed one to the scene check and compares the reported message.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Engine/UI/Graphic.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class ColourFieldTest : public EngineTest {};

TEST_F(ColourFieldTest, AColourIsAListOrHexTextAndBadTextIsReported) {
    Write("Scenes/Main.yaml", R"(entities:
  - name: Listed
    components: [{RectTransform: {}}, {Image: {color: [0, 0.5, 1]}}]
  - name: Hex
    components: [{RectTransform: {}}, {Image: {color: "#FF800080"}}]
)");
    Engine::Runtime& run = Start();
    run.LoadScene("Main");
    auto colour = [&](const char* path) {
        return run.ActiveScene().Find(path)->GetComponent<Engine::UIImage>()->GetColor();
    };
    // Three numbers leave alpha at 1.
    EXPECT_TRUE(Engine::Approximately(colour("/Listed"), Engine::Color(0, 0.5f, 1, 1)));
    // Two hex digits make one channel, divided by 255: FF gives 1, 80 gives 128 / 255, 00 gives 0.
    EXPECT_TRUE(Engine::Approximately(colour("/Hex"), Engine::Color(1, 128 / 255.0f, 0, 128 / 255.0f)));

    Write("Scenes/Bad.yaml", R"(entities:
  - name: Hex
    components: [{RectTransform: {}}, {Image: {color: "#FF80ZZ"}}]
)");
    const std::vector<std::string> errors = run.CheckScene("Bad");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Bad.yaml:3: expected a colour as \"#RRGGBB\" or \"#RRGGBBAA\", not #FF80ZZ"),
              std::string::npos)
        << errors[0];
}

}  // namespace
}  // namespace Tests
