#include <gtest/gtest.h>

#include "Engine/Animals/Animal.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Joystick.h"
#include "Tests/Engine/UI/InterfaceTest.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// A stick of radius 100 at (200, 200) of the screen, the player's animal on flat ground and a
// camera that looks along +x, so that the stick's forward is the world's +x.
const char* const scene = R"(
entities:
  - name: Ground
    position: [-32, 0, -32]
    components:
      - Terrain: {gridSize: 32, cellSize: 2}
      - TerrainCollider: {}
  - name: Camera
    position: [-10, 5, 0]
    rotation: [20, 90, 0]
    components:
      - Camera: {}
  - name: Alpaca
    tag: Player
    components:
      - Animal: {acceleration: 1000}
  - name: Canvas
    components:
      - Canvas: {}
    children:
      - name: Stick
        components:
          - RectTransform: {anchorMin: [0, 0], anchorMax: [0, 0], anchoredPosition: [200, 200], sizeDelta: [200, 200]}
          - Image: {}
          - Joystick: {deadZone: 0.1}
          - AnimalJoystick: {_onMoving: [{target: "/Log:Recorder", call: TakeBool}]}
  - name: Log
    components: [{Recorder: {}}]
)";

class AnimalJoystickTest : public InterfaceTest {
protected:
    AnimalJoystickTest() { Recorder::Prepare(); }
    ~AnimalJoystickTest() override { Engine::Input::Release(Engine::KeyCode::W); }
    glm::vec3 Alpaca() { return At("/Alpaca").GetTransform().Position(); }
    std::string LastMoving() { return Recorder::Journal().empty() ? "" : Recorder::Journal().back(); }
    LogGuard guard;
};

TEST_F(AnimalJoystickTest, TheStickMovesTheAnimalRelativeToTheCameraWhileNoKeyIsHeld) {
    StartScene(scene);
    Frames(30);
    EXPECT_EQ(LastMoving(), "Log:false");

    // Fully right and not forward: the camera's right, which is the world's -z; not "moving".
    Press({200, 200});
    Move({300, 200});
    Frames(1);
    glm::vec3 from = Alpaca();
    Frames(60);
    EXPECT_LT(Alpaca().z - from.z, -1.5f);
    EXPECT_NEAR(Alpaca().x, from.x, 0.1f);
    EXPECT_EQ(LastMoving(), "Log:false") << "a sideways stick is not moving forward";

    // Forward: the camera's forward, +x.
    Move({200, 300});
    Frames(5);
    from = Alpaca();
    Frames(60);
    EXPECT_GT(Alpaca().x - from.x, 1.5f);
    EXPECT_EQ(LastMoving(), "Log:true");

    // A key held: the stick is not read, the keys' own input (none here) drives.
    Engine::Input::Press(Engine::KeyCode::W);
    Frames(1);
    Get<Engine::Animal>("/Alpaca").Move(glm::vec3(0), true);
    from = Alpaca();
    Frames(30);
    EXPECT_NEAR(glm::distance(Alpaca(), from), 0, 0.05f) << "nothing is passed while a key is held";
    EXPECT_EQ(LastMoving(), "Log:true");
    Engine::Input::Release(Engine::KeyCode::W);

    Lift({200, 300});
    Frames(30);
    from = Alpaca();
    Frames(30);
    EXPECT_NEAR(glm::distance(Alpaca(), from), 0, 0.05f) << "let go, it stands";
    EXPECT_EQ(LastMoving(), "Log:false");
}

}  // namespace
}  // namespace Tests
