/*
 * Renders small scenes and judges the result by its pixels: an outline's band, a camera drawing
 * into a texture, and particles with a trail. Stage writes and loads the common scene plus
 * whatever entities a test adds, runs one frame and looks up the main camera. Draw then renders
 * and reads the window back as an image. The tests either sample points projected through a camera
 * or count pixels within a colour range, with loose limits because light and blending shift the
 * colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/Outline.h"
#include "Engine/Render/RenderTexture.h"
#include "Tests/Support/DrawingTest.h"

namespace Tests {
namespace {

/// A small lit stage: ground, a grey box, a sky, and a camera looking at the box from the south.
/// Set ALPACA_PICTURE to a file name to keep the pictures for a look.
class EffectsRenderTest : public DrawingTest {
protected:
    // The extra text is appended to the entities list, so it must begin with a list item at the
    // same two-space indent. The map texture is written before the load because an added camera
    // may name it as its target. The camera pointer belongs to the loaded scene and is set only
    // after that load.
    void Stage(const std::string& more = "") {
        Write("Data/Map.yaml", "RenderTexture: {width: 96, height: 64}");
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Sun
    rotation: [50, 30, 0]
    components: [{Sun: {}}, {Sky: {}}]
  - name: Ground
    components:
      - MeshRenderer: {}
      - ShapeMesh: {shape: Box, size: [60, 0.2, 60], color: [0.55, 0.75, 0.35, 1]}
  - name: Box
    position: [0, 0.1, 0]
    components:
      - MeshRenderer: {}
      - ShapeMesh: {shape: Box, size: [2, 2, 2], color: [0.6, 0.6, 0.6, 1]}
      - Outline: {color: [1, 0, 1, 1], width: 12}
  - name: Camera
    position: [0, 2.5, -8]
    rotation: [10, 0, 0]
    components: [{Camera: {}}]
)" + more);
        Start().LoadScene("Main");
        Frames(1);
        camera = Engine().ActiveScene().Find("/Camera")->GetComponent<Engine::Camera>();
    }
    // Runs no frame of its own, so a test can change a component and draw the same moment again.
    Engine::Image Draw(const std::string& name) {
        renderer->Draw();
        Engine::Image image = renderer->ReadPixels();
        // The variable's value goes straight in front of the name: "pics/" gives
        // "pics/outline-on.png".
        if (const char* file = std::getenv("ALPACA_PICTURE"))
            Engine::SavePng(image, std::string(file) + name + ".png");
        return image;
    }
    // A grey pixel cannot pass, since its green would have to be below 0.3 while its red is above
    // 0.8.
    static bool Magenta(const Engine::Color& c) { return c.r > 0.8f && c.b > 0.8f && c.g < 0.3f; }
    static int Count(const Engine::Image& image, bool (*test)(const Engine::Color&)) {
        int n = 0;
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                n += test(image.At(x, y));
        return n;
    }
    Engine::Camera* camera = nullptr;
};

TEST_F(EffectsRenderTest, AnOutlineRingsItsEntityOnlyWhileEnabled) {
    Stage();
    Engine::Outline* outline = Engine().ActiveScene().Find("/Box")->GetComponent<Engine::Outline>();
    const Engine::Image on = Draw("outline-on");
    const glm::vec3 centre = camera->WorldToScreenPoint({0, 1.1f, 0});
    // Screen points count y up from the bottom and image rows count down from the top, so the row
    // is flipped: in a picture 360 high, y = 0 is row 359.
    const int cx = static_cast<int>(centre.x), cy = on.height - 1 - static_cast<int>(centre.y);
    EXPECT_FALSE(Magenta(on.At(cx, cy))) << "the box's face keeps its own colour";
    // Walking left from the middle of the box: grey face, then the band, then the ground.
    int band = 0, x = cx;
    // If there is no outline this walk ends at x = 0, the band stays 0 and the check for at least
    // 3 fails.
    while (x > 0 && !Magenta(on.At(x, cy)))
        --x;
    while (x > 0 && Magenta(on.At(x, cy)))
        --x, ++band;
    // 12 pixels of 720 lines is 6 of these 360, less where the corners' normals lean sideways.
    EXPECT_GE(band, 3) << "a band of several pixels";
    EXPECT_LE(band, 8);

    outline->SetEnabled(false);
    // No magenta at all without the outline shows that the pixels counted when it is on come from
    // it and not from the rest of the stage.
    EXPECT_EQ(Count(Draw("outline-off"), Magenta), 0);
    outline->SetEnabled(true);
    EXPECT_GT(Count(Draw("outline-again"), Magenta), 100);
}

TEST_F(EffectsRenderTest, ACameraDrawsIntoItsTextureTheRightWayUp) {
    Stage(R"(  - name: MapCamera
    position: [0, 30, 0]
    rotation: [90, 0, 0]
    components: [{Camera: {target: $Data/Map, depth: -1, clearColor: [0, 0, 0, 1]}}]
  - name: North
    position: [0, 0.1, 8]
    components:
      - MeshRenderer: {}
      - ShapeMesh: {shape: Box, size: [3, 1, 3], color: [0.9, 0.1, 0.1, 1]}
)");
    const Engine::Image window = Draw("window");
    // Relies on Load returning the same texture that the map camera targets, so the one draw above
    // has already filled it.
    auto& map = Engine().Assets().Load<Engine::RenderTexture>("Data/Map");
    const Engine::Image picture = renderer->ReadPixels(map);
    if (const char* file = std::getenv("ALPACA_PICTURE"))
        Engine::SavePng(picture, std::string(file) + "map.png");
    ASSERT_EQ(picture.width, 96);
    ASSERT_EQ(picture.height, 64);
    Engine::Camera* mapCamera = Engine().ActiveScene().Find("/MapCamera")->GetComponent<Engine::Camera>();
    EXPECT_EQ(mapCamera->PixelWidth(), 96) << "the camera's aspect is its texture's";

    // Looking straight down with north (+z) at the top: the red box sits in the upper half.
    const glm::vec3 red = mapCamera->WorldToScreenPoint({0, 0.6f, 8});
    const Engine::Color atRed =
        picture.At(static_cast<int>(red.x), picture.height - 1 - static_cast<int>(red.y));
    // A smaller row is higher in the picture, so a texture stored upside down would fail here.
    EXPECT_LT(picture.height - 1 - static_cast<int>(red.y), picture.height / 2);
    EXPECT_GT(atRed.r, 0.5f);
    EXPECT_LT(atRed.g, 0.3f);
    const Engine::Color middle = picture.At(48, 32);
    EXPECT_LT(middle.r, 0.8f) << "the grey box below the camera";
    const Engine::Color corner = picture.At(1, 1);
    // Strictly greater also rules out the camera's black clear colour, where green and red are
    // equal.
    EXPECT_GT(corner.g, corner.r) << "grass in the corners";

    // The window's own camera still drew its view, not the map.
    EXPECT_GT(window.At(window.width / 2, 2).b, 0.6f) << "sky at the top of the window";

    // A texture resized is drawn at its new size.
    map.SetSize(40, 30);
    // The resize is followed by a draw before the read, so the picture read back is one made at 40
    // by 30.
    renderer->Draw();
    const Engine::Image smaller = renderer->ReadPixels(map);
    EXPECT_EQ(smaller.width, 40);
    EXPECT_EQ(smaller.height, 30);
}

TEST_F(EffectsRenderTest, HeartsAndATrailBlendOverTheStage) {
    Stage(R"(  - name: Hearts
    position: [0, 2.4, 0]
    components:
      - ParticleSystem:
          emissionRate: 6
          startLifetime: [1.5, 2]
          startSpeed: [0.8, 1.2]
          startSize: [0.5, 0.7]
          startColor: [1, 0.45, 0.6, 1]
          startColorMax: [1, 0.3, 0.45, 1]
          endColor: [1, 1, 1, 0]
          sizeOverLifetime: [[0, 0.4], [0.2, 1], [1, 0.8]]
          angle: 20
          radius: 0.4
          simulationSpace: World
          sprite: Heart
          seed: 5
  - name: Wind
    components:
      - TrailRenderer:
          time: 1.2
          width: 0.5
          widthCurve: [[0, 1], [1, 0.2]]
          startColor: [0.75, 0.95, 1, 0.9]
          endColor: [0.75, 0.95, 1, 0]
)");
    Engine::Entity& box = *Engine().ActiveScene().Find("/Box");
    // The ring could be taken for hearts: a pixel half magenta and half the ground's base colour
    // is about (0.78, 0.38, 0.68), which falls in the pink range below.
    box.GetComponent<Engine::Outline>()->SetEnabled(false);
    Engine::Transform& wind = Engine().ActiveScene().Find("/Wind")->GetTransform();
    for (int frame = 0; frame < 90; ++frame) {
        // Over 90 frames the angle reaches 89 * 0.09 = 8.01 radians, about one and a quarter turns
        // round the box, while the height climbs from 0.5 to 2.28. The position is set before each
        // frame runs, so the trail is drawn out along a spiral.
        const float turn = static_cast<float>(frame) * 0.09f;
        wind.SetPosition(
            {2.4f * std::cos(turn), 0.5f + 0.02f * static_cast<float>(frame), 2.4f * std::sin(turn)});
        Frames(1);
    }
    const Engine::Image image = Draw("hearts");
    int pink = 0, soft = 0, pale = 0;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) {
            const Engine::Color c = image.At(x, y);
            // Both start colours, (1, 0.45, 0.6) and (1, 0.3, 0.45), fall in this range. The soft
            // range below starts above 0.5 in green, so no pixel counts as both.
            if (c.r > 0.75f && c.g < 0.5f && c.b > 0.3f && c.b < 0.75f) ++pink;
            if (c.r > 0.7f && c.g < 0.62f && c.g > 0.5f && c.b > 0.4f) ++soft;  // a heart's fading edge
            // Rows count from the top, so the upper third, where the blue sky could pass for the
            // trail, is left out.
            if (c.b > 0.85f && c.g > 0.85f && c.r < 0.85f && y > image.height / 3) ++pale;  // the trail
        }
    EXPECT_GT(pink, 100) << "the hearts show in their colour";
    EXPECT_GT(soft, 5) << "and blend at their rims";
    EXPECT_GT(pale, 100) << "the trail shows over the grass";
}

}  // namespace
}  // namespace Tests
