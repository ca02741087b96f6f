#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Core/Entity.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Interface.h"
#include "Engine/UI/InterfaceMesh.h"
#include "Engine/UI/RectTransform.h"
#include "Tests/Support/DrawingTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// At 640 x 360 the canvas is a third of its 1920 x 1080 reference: the panel covers the window's
// middle third across, the button sits in the panel's lower half, a red corner mark is clipped by
// its mask to the panel.
const char* drawnScene = R"(
entities:
  - name: Camera
    components:
      - Camera: {clearColor: [0.1, 0.2, 0.6]}
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Panel
        components:
          - RectTransform: {sizeDelta: [640, 600]}
          - Image: {sprite: $Interface/Panel, type: Sliced}
          - RectMask: {}
        children:
          - name: Button
            components:
              - RectTransform: {anchoredPosition: [0, -150], sizeDelta: [400, 150]}
              - Image: {sprite: $Interface/Button, type: Sliced}
              - Button: {}
            children:
              - name: Label
                components:
                  - RectTransform: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
                  - Label: {text: "Play", fontSize: 96, alignment: MiddleCenter, color: [0.1, 0.1, 0.1]}
          - name: Mark
            components:
              - RectTransform: {anchorMin: [1, 1], anchorMax: [1, 1], sizeDelta: [200, 200]}
              - Image: {color: [1, 0, 0]}
      - name: Ring
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [150, 150], sizeDelta: [240, 240]}
          - Image: {color: [1, 1, 0], type: Filled, fillMethod: Radial360, fillOrigin: Top, fillAmount: 0.25}
)";

class InterfaceDrawingTest : public DrawingTest {
protected:
    void Load(const std::string& yaml) {
        for (const char* folder : {"Interface", "Fonts"})
            std::filesystem::copy(std::filesystem::path(ALPACA_SOURCE_DIR) / "Resources" / folder,
                                  Resources() / folder, std::filesystem::copy_options::recursive);
        Write("Scenes/Drawn.yaml", yaml);
        Start();
        Engine().LoadScene("Drawn");
        Frames(1);
    }
    Engine::Image Draw() {
        renderer->Draw();
        return renderer->ReadPixels();
    }
    /// The pixel at a window point counted from the bottom left.
    static Engine::Color At(const Engine::Image& image, int x, int y) {
        return image.At(x, image.height - 1 - y);
    }
};

TEST_F(InterfaceDrawingTest, APanelAButtonAndAFillAreDrawnOverTheCamera) {
    Load(drawnScene);
    Engine::Image image = Draw();
    const Engine::Color sky = At(image, 20, 340);
    EXPECT_LT(sky.r, 0.15f);
    EXPECT_GT(sky.b, 0.5f) << "the camera's clear colour around the interface";

    const Engine::Color panel = At(image, 320, 250);  // upper middle of the panel
    EXPECT_GT(panel.r, 0.9f);
    EXPECT_GT(panel.g, 0.85f);
    EXPECT_GT(panel.b, 0.75f) << "the panel's cream";
    const Engine::Color rim = At(image, 214, 180);  // on its left edge
    EXPECT_LT(rim.b, panel.b - 0.2f) << "the wooden rim";
    EXPECT_GT(rim.r, rim.b);

    // The label's dark letters stand on the button, in its middle and not at its ends.
    auto darkIn = [&](int x0, int x1) {
        int dark = 0;
        for (int y = 110; y < 150; ++y)
            for (int x = x0; x < x1; ++x)
                dark += At(image, x, y).g < 0.3f ? 1 : 0;
        return dark;
    };
    EXPECT_GT(darkIn(290, 350), 60) << "the word's strokes";
    EXPECT_EQ(darkIn(262, 280), 0) << "nothing left of the word";
    const Engine::Color button = At(image, 265, 130);
    EXPECT_GT(button.g, button.r);
    EXPECT_GT(button.g, button.b + 0.3f) << "the button's green";

    // The mark in the panel's top right corner shows inside the panel only.
    EXPECT_GT(At(image, 420, 270).r, 0.9f);
    EXPECT_LT(At(image, 420, 270).g, 0.2f);
    EXPECT_LT(At(image, 440, 290).r, 0.2f) << "clipped outside the panel";

    // A quarter of the ring, clockwise from the top: the upper right is yellow, the upper left not.
    EXPECT_GT(At(image, 65, 65).g, 0.9f);
    EXPECT_LT(At(image, 35, 65).g, 0.5f);

    // Pressed, the button darkens.
    Engine::Interface::Pointer(0, {320, 130}, Engine::PointerPhase::Began);
    image = Draw();
    EXPECT_LT(At(image, 265, 130).g, button.g - 0.15f);
    Engine::Interface::Pointer(0, {320, 130}, Engine::PointerPhase::Ended);

    // One draw per run of a picture: panel, button, glyphs, white for the mark and the ring.
    EXPECT_LE(renderer->LastFrame().drawCalls, 1 + 5);
}

TEST_F(InterfaceDrawingTest, AWorldCanvasStandsInTheSceneBehindWhatIsNearer) {
    Load(R"(
entities:
  - name: Camera
    components:
      - Camera: {clearColor: [0, 0, 0]}
  - name: Box
    position: [-1.5, 0, 5]
    components:
      - MeshRenderer: {}
      - ShapeMesh: {shape: Box, size: [2, 2, 1], color: [0, 0, 1]}
  - name: Sign
    position: [0, 0, 10]
    scale: [0.01, 0.01, 0.01]
    components:
      - Canvas: {renderMode: World}
      - RectTransform: {sizeDelta: [600, 200]}
      - Image: {color: [1, 1, 0]}
)");
    const Engine::Image image = Draw();
    const Engine::Color right = At(image, 400, 180), left = At(image, 240, 180);
    EXPECT_GT(right.r, 0.8f);
    EXPECT_GT(right.g, 0.8f) << "the sign";
    EXPECT_LT(left.r, 0.3f) << "the nearer box hides it";
    EXPECT_LT(At(image, 320, 300).r, 0.1f) << "nothing above the sign";
}

TEST_F(InterfaceDrawingTest, AMissingPictureLogsOnceAndDrawsWhite) {
    Write("Interface/Gone.yaml", "Sprite: {path: Interface/Gone.png}\n");
    ExpectLogError expected("Interface/Gone.png");
    Load(R"(
entities:
  - name: Camera
    components:
      - Camera: {clearColor: [0, 0, 0]}
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Missing
        components:
          - RectTransform: {sizeDelta: [600, 600]}
          - Image: {sprite: $Interface/Gone, type: Sliced, color: [1, 1, 1]}
)");
    Draw();
    const Engine::Image image = Draw();
    const Engine::Color middle = At(image, 320, 180);
    EXPECT_GT(middle.r + middle.g + middle.b, 2.9f);
}

}  // namespace
}  // namespace Tests
