#include <gtest/gtest.h>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Image.h"
#include "Engine/Values/Math.h"
#include "QuestEngine/World/Player/CameraRotateZoom.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::Input;

/// A rig at the origin: a pivot that turns and a boom 10 m behind it that zooms.
const char* const rig = R"(
entities:
  - name: Rig
    components:
      - CameraRotateZoom: {_rotateTarget: Pivot, _zoomTarget: Pivot/Boom, _wheelSensitivity: 0.1, _zoomStep: 10}
    children:
      - name: Pivot
        children:
          - name: Boom
            position: [0, 0, -10]
)";

class CameraTest : public EngineTest {
protected:
    void StartRig(const std::string& scene = rig) {
        Write("Scenes/Main.yaml", scene);
        Start().LoadScene("Main");
        Frames(1);
    }
    Engine::Entity& At(const char* path) { return *Engine().ActiveScene().Find(path); }
    float Yaw() {
        const glm::vec3 f = At("/Rig/Pivot").GetTransform().Forward();
        return std::atan2(f.x, f.z) * Engine::Rad2Deg;
    }
    /// How far the boom came in from its start, toward the pivot.
    float ZoomedIn() { return 10 + At("/Rig/Pivot/Boom").GetTransform().LocalPosition().z; }
    void Zoom(float notches) {
        Input::Scroll(notches);
        Frames(1);
        rotateZoom().Zoom();
    }
    QuestEngine::CameraRotateZoom& rotateZoom() {
        return *At("/Rig").GetComponent<QuestEngine::CameraRotateZoom>();
    }
    LogGuard guard;
};

TEST_F(CameraTest, ASidewaysDragTurnsTheRigADegreeAPixelAndAVerticalOneDoesNot) {
    StartRig();
    Input::MouseDown(Engine::MouseButton::Left, {100, 100});
    Frames(1);
    const float before = Yaw();
    Input::MouseMove({100.3f, 105});
    Frames(1);
    EXPECT_NEAR(Yaw(), before, 1e-4f) << "(0.3, 5) is a vertical drag";
    Input::MouseMove({100.9f, 110});
    Frames(1);
    EXPECT_NEAR(Yaw(), before + 0.6f, 1e-3f);
    Input::MouseMove({130.9f, 110});
    Frames(1);
    EXPECT_NEAR(Yaw(), before + 30.6f, 1e-2f);
    Input::MouseUp(Engine::MouseButton::Left, {130.9f, 110});
    Frames(2);
    EXPECT_NEAR(Yaw(), before + 30.6f, 1e-2f) << "no finger, no turn";
}

TEST_F(CameraTest, ThePinchOrTheWheelZoomsBothWaysWithinTheLimitsAndNoPinchChangesNothing) {
    StartRig();
    rotateZoom().Zoom();
    EXPECT_FLOAT_EQ(ZoomedIn(), 0) << "no pinch changes nothing";
    EXPECT_FLOAT_EQ(rotateZoom().CurrentZoomValue(), 0);

    Zoom(1);  // scale 1.1: in by 1 m, the least
    EXPECT_NEAR(ZoomedIn(), 1, 1e-4f);
    Zoom(3);  // 1.1 cubed
    EXPECT_NEAR(ZoomedIn(), 1 + 3.31f, 1e-3f);
    Zoom(-1);  // 1 / 1.1: back out
    EXPECT_NEAR(ZoomedIn(), 4.31f - 0.909f, 1e-3f);
    for (int i = 0; i < 30; ++i)
        Zoom(2);
    EXPECT_NEAR(ZoomedIn(), 10, 1e-4f) << "never closer than the most";
    for (int i = 0; i < 30; ++i)
        Zoom(-2);
    EXPECT_NEAR(ZoomedIn(), 1, 1e-4f) << "nor farther than the least";

    // Two fingers spreading come closer; closing, go back.
    Input::FingerDown(1, {600, 300});
    Input::FingerDown(2, {700, 300});
    Frames(1);
    Input::FingerMove(1, {575, 300});
    Input::FingerMove(2, {725, 300});  // 1.5 times as far apart
    Frames(1);
    rotateZoom().Zoom();
    EXPECT_NEAR(ZoomedIn(), 6, 1e-3f);
    Input::FingerMove(1, {600, 300});
    Input::FingerMove(2, {700, 300});
    Frames(1);
    rotateZoom().Zoom();
    EXPECT_NEAR(ZoomedIn(), 6 - 10.0f / 3, 1e-3f);
}

TEST_F(CameraTest, TheZoomsStartTravelsWithTheRig) {
    StartRig();
    Zoom(1);
    At("/Rig").GetTransform().SetPosition({50, 3, 20});
    At("/Rig/Pivot").GetTransform().SetRotation(Engine::Euler(0, 90, 0));
    Zoom(1);
    const glm::vec3 boom = At("/Rig/Pivot/Boom").GetTransform().Position();
    // 10 m behind the turned pivot, 2 m of it zoomed in: 8 m along -x from the rig.
    EXPECT_TRUE(Engine::Approximately(boom, glm::vec3(42, 3, 20)))
        << boom.x << " " << boom.y << " " << boom.z;
}

TEST_F(CameraTest, TheLensStaysOutOfTheHills) {
    // A ridge 6 m high at z = -5 between the pivot and the boom, and ground 1 m up elsewhere.
    Engine::Image image;
    image.width = image.height = 21;
    image.pixels.resize(21 * 21 * 4);
    for (int y = 0; y < 21; ++y) {
        for (int x = 0; x < 21; ++x) {
            uint8_t* p = &image.pixels[(y * 21 + x) * 4];
            p[0] = p[1] = p[2] = y == 15 ? 255 : 0;  // row 15 from the top is z = -5
            p[3] = 255;
        }
    }
    Engine::SavePng(image, Resources() / "Ridge.png");
    StartRig(std::string(rig) + R"(
            children:
              - name: Lens
                components:
                  - CameraGroundClearance: {_pivot: /Rig/Pivot, _terrain: /Ground, _clearance: 0.5}
  - name: Ground
    position: [-10, 1, -10]
    components:
      - Terrain: {gridSize: 20, cellSize: 1, heightmap: Ridge.png, heightScale: 6}
)");
    At("/Rig").GetTransform().SetPosition({0, 3, 0});
    Frames(1);
    const glm::vec3 lens = At("/Rig/Pivot/Boom/Lens").GetTransform().Position();
    EXPECT_GT(lens.z, -5) << "in front of the ridge, not behind it";
    EXPECT_LT(lens.z, -3);
    At("/Rig").GetTransform().SetPosition({0, 1.2f, 8});  // the boom would be under the flat ground
    Frames(1);
    const glm::vec3 low = At("/Rig/Pivot/Boom/Lens").GetTransform().Position();
    EXPECT_NEAR(low.z, -2, 1e-3f);
    EXPECT_GE(low.y, 1.5f - 1e-3f) << "half a metre above the ground";
}

}  // namespace
}  // namespace Tests
