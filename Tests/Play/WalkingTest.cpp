/*
 * Plays the shipped scene through key presses and checks walking, running, the trailing camera and
 * swimming. The fixture loads the scene and lets it settle, then the tests hold keys down, run the
 * game in fixed steps of 1/60 s and read positions back from the scene. Heights are compared with
 * the terrain sampled under the same point. Keys are pressed through static calls on
 * Engine::Input, not on the runtime, so the fixture lets go of them at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Animals/Animal.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The shipped game scene, played through the keyboard.
class WalkingTest : public ::testing::Test {
protected:
    WalkingTest() {
        AlpacaGame::RegisterAllTypes();
        Engine::Runtime::Options options;
        options.resources = ALPACA_SOURCE_DIR "/Resources";
        runtime = std::make_unique<Engine::Runtime>(options);
        runtime->LoadScene("Game");
        Seconds(1);  // the alpaca settles on the beach
    }
    // The swimming test ends with its keys held, and a failed ASSERT can leave a test early, so
    // the keys go up here. A test that presses another key must add it to this list.
    ~WalkingTest() override {
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::LeftShift})
            Engine::Input::Release(key);
    }

    // Three seconds are 180 frames. The cast drops any part of a frame.
    void Seconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            runtime->Frame(1.0f / 60);
    }
    // Throws instead of returning null, so a path that has moved in the scene is named in the
    // failure.
    Engine::Entity& At(const char* path) {
        Engine::Entity* entity = runtime->ActiveScene().Find(path);
        if (!entity) throw std::logic_error(std::string("no entity at ") + path);
        return *entity;
    }
    glm::vec3 Alpaca() { return At("/Alpaca").GetTransform().Position(); }
    // Takes x and z from the point. Its height plays no part, so the lens or the alpaca can be
    // passed as it is.
    float Ground(glm::vec3 at) {
        return At("/Island").GetComponent<Engine::Terrain>()->SampleHeight(at.x, at.z);
    }
    // Flattened to the ground plane, so that a dot product with it measures distance over the
    // ground. The lens must not look straight down, as no horizontal direction would be left.
    glm::vec3 CameraForward() {
        glm::vec3 forward = At("/CameraRig/Pivot/Boom/Lens").GetTransform().Forward();
        forward.y = 0;
        return Engine::Normalize(forward);
    }

    // Declared before the runtime and so destroyed after it, which keeps the guard alive through
    // the runtime's shutdown.
    LogGuard guard;
    std::unique_ptr<Engine::Runtime> runtime;
};

TEST_F(WalkingTest, TheKeysWalkAndRunTheAlpacaAwayFromTheCameraWhichFollowsAboveTheGround) {
    Engine::Animal& animal = *At("/Alpaca").GetComponent<Engine::Animal>();
    const glm::vec3 start = Alpaca();
    EXPECT_NEAR(start.y, Ground(start), 0.1f) << "on the beach";
    EXPECT_FALSE(animal.IsSwimming());

    const glm::vec3 forward = CameraForward();
    Engine::Input::Press(KeyCode::W);
    Seconds(3);
    glm::vec3 now = Alpaca();
    // Progress along the camera's first direction, so drifting sideways does not count. The bound
    // asks for 2.5 of the 3 seconds at full speed and leaves the rest for setting off.
    const float walked = glm::dot(now - start, forward);
    EXPECT_GT(walked, animal.WalkSpeed() * 2.5f) << "W walks where the camera looks";
    EXPECT_NEAR(now.y, Ground(now), 0.15f) << "neither sinks nor flies";

    Engine::Input::Press(KeyCode::LeftShift);
    const glm::vec3 before = now;
    Seconds(2);
    now = Alpaca();
    EXPECT_GT(glm::length(now - before), animal.RunSpeed() * 1.3f) << "Shift runs";
    Engine::Input::Release(KeyCode::W);
    Engine::Input::Release(KeyCode::LeftShift);
    Seconds(1);

    const glm::vec3 lens = At("/CameraRig/Pivot/Boom/Lens").GetTransform().Position();
    const float behind = glm::length(glm::vec2(lens.x - Alpaca().x, lens.z - Alpaca().z));
    EXPECT_GT(behind, 4) << "the camera trails behind";
    EXPECT_LT(behind, 12);
    EXPECT_GT(lens.y, Ground(lens) + 0.5f) << "and stays above the ground";
}

TEST_F(WalkingTest, TheAlpacaSwimsInTheSea) {
    Engine::Animal& animal = *At("/Alpaca").GetComponent<Engine::Animal>();
    Engine::Input::Press(KeyCode::A);  // the sea lies to the camera's left
    Engine::Input::Press(KeyCode::LeftShift);
    // Looks once a second for up to 20 seconds, as the way to the water takes a while. The keys
    // stay down, so the alpaca swims on below.
    for (int i = 0; i < 20 && !animal.IsSwimming(); ++i)
        Seconds(1);
    ASSERT_TRUE(animal.IsSwimming());
    Seconds(2);
    // Accepts heights from -0.8 to -0.4.
    EXPECT_NEAR(Alpaca().y, -0.6f, 0.2f) << "its back at the surface";
}

}  // namespace
}  // namespace Tests
