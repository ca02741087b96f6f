/*
 * Checks the components that move and watch the player: following a target, walking and dashing,
 * jumping and returning, the avatar camera and the variable that holds an AI control. Each test
 * describes its scene in YAML, drives one component through its public methods, advances frames or
 * physics steps and compares transforms and velocities. Events are wired to Recorder components
 * that write to one shared journal, with the entity's name in front of each entry. Tests that
 * count events clear that journal first, so that earlier entries don't mix in.
 */
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "QuestEngine/World/Player/AnimalAIDriverVariable.h"
#include "QuestEngine/World/Player/AnimalFallBehaviour.h"
#include "QuestEngine/World/Player/AvatarCameraHelper.h"
#include "QuestEngine/World/Player/CharacterJumper.h"
#include "QuestEngine/World/Player/CharacterMover.h"
#include "QuestEngine/World/Player/FollowTarget.h"
#include "Tests/Engine/Physics/PhysicsProbe.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Journal = std::vector<std::string>;

class PlayerTest : public PhysicsTest {
protected:
    // Runs before the test body, so the recorder is prepared before a scene that names it is
    // loaded.
    PlayerTest() { Recorder::Prepare(); }
    glm::vec3 PositionOf(const std::string& path) { return At(path).GetTransform().Position(); }
    LogGuard guard;
};

// The mover's other events go to the same journal under the name Log, so only the entries of the
// Dash entity are picked out, in their order.
Journal dashes() {
    Journal found;
    for (const std::string& line : Recorder::Journal())
        if (line.starts_with("Dash:")) found.push_back(line);
    return found;
}

bool near(glm::quat a, glm::quat b) {
    // A quaternion and its negative are the same rotation, hence the absolute value. The dot
    // product is the cosine of half the angle between them, so 0.9999 allows about 1.6 degrees.
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

TEST_F(PlayerTest, FollowTargetKeepsItsOffsetAndRotationAsItsModesSay) {
    StartScene(R"(
entities:
  - name: Target
    position: [10, 0, 0]
    rotation: [0, 90, 0]
  - name: Look
    position: [10, 0, 10]
  - name: Fixed
    components:
      - FollowTarget: {_followTarget: /Target, _offset: [0, 2, -5], _rotationOffset: [20, 0, 0]}
  - name: Smooth
    components:
      - FollowTarget:
          _followTarget: /Target
          _moveInterpolationType: Linear
          _speedMove: 30
          _rotatinType: LookAt
          _lookTarget: /Look
          _rotatioInterpolationType: Spheric
          _speedRotation: 30
  - name: OnTheLook
    components:
      - FollowTarget: {_followTarget: /Look, _rotatinType: LookAt, _lookTarget: /Look}
  - name: Late
    components:
      - FollowTarget: {_followTarget: /Target, _updateType: Late}
)");
    // The target's turn carries the offset (0, 2, -5) to (-5, 2, 0); added to (10, 0, 0) that
    // gives (5, 2, 0).
    Engine().Frame(1.0f / 60);
    // The offset is in the target's space (turned 90 degrees: its back is -x); the rotation is not.
    EXPECT_TRUE(Engine::Approximately(PositionOf("/Fixed"), glm::vec3(5, 2, 0))) << PositionOf("/Fixed").x;
    EXPECT_TRUE(near(At("/Fixed").GetTransform().Rotation(), Engine::Euler(20, 0, 0)));
    EXPECT_TRUE(Engine::Approximately(PositionOf("/Late"), glm::vec3(10, 0, 0)));
    EXPECT_TRUE(near(At("/OnTheLook").GetTransform().Rotation(), Engine::QuaternionIdentity()))
        << "looking along a zero direction gives the identity";

    // 30 a second over 1/60 s: half the way each frame.
    EXPECT_NEAR(PositionOf("/Smooth").x, 5, 1e-3f);
    // The step is a share of what is left, not a fixed length: 10 left becomes 5, then 2.5, so x
    // goes from 5 to 7.5.
    Engine().Frame(1.0f / 60);
    EXPECT_NEAR(PositionOf("/Smooth").x, 7.5f, 1e-3f);
    // After 32 halvings the rest is far below the tolerance. The look direction is then taken from
    // (10, 0, 0) to (10, 0, 10), which is (0, 0, 10).
    for (int i = 0; i < 30; ++i)
        Engine().Frame(1.0f / 60);
    EXPECT_NEAR(PositionOf("/Smooth").x, 10, 1e-3f);
    EXPECT_TRUE(near(At("/Smooth").GetTransform().Rotation(), Engine::LookRotation({0, 0, 10})));
}

TEST_F(PlayerTest, CharacterMoverDrivesForwardBackAndTurnsAboveHalfStick) {
    StartScene(R"(
entities:
  - name: Walker
    components:
      - BoxCollider: {}
      - Rigidbody: {isKinematic: true, useGravity: false}
      - CharacterMover:
          base_speed: 4
          rotation_speed: 10
          rotationSLerp: 1
          dash_time: 0.5
          target: .
          _onMoving: [{target: "/Log:Recorder", call: TakeBool}]
          _onMovingWithSpeedRate: [{target: "/Log:Recorder", call: TakeFloat}]
          _onDash: [{target: "/Dash:Recorder", call: TakeBool}]
  - name: Log
    components: [{Recorder: {}}]
  - name: Dash
    components: [{Recorder: {}}]
)");
    auto& mover = Get<QuestEngine::CharacterMover>("/Walker");
    struct Case {
        glm::vec2 move;
        float rate;          // what the animation hears
        float speed;         // along the forward, per second
        float turnDegrees;   // per frame
        const char* moving;  // what _onMoving says
    };
    // The cases in turn: back runs at half rate, 4 * -0.5 = -2; a sideways 0.4 is below half and
    // does not turn; fully sideways turns by 10 a frame without going forward, yet the animation
    // hears a rate of 1; a stick at rest stops everything.
    for (const Case& c : {Case{{0, -1}, -0.5f, -2, 0, "true"}, Case{{0.4f, 1}, 1, 4, 0, "true"},
                          Case{{1, 0}, 1, 0, 10, "true"}, Case{{0, 0}, 0, 0, 0, "false"}}) {
        SCOPED_TRACE(testing::Message() << c.move.x << ", " << c.move.y);
        mover.SetEnabled(false);
        Steps(1);  // the last kinematic move lands before the walker is put back
        At("/Walker").GetTransform().SetPosition(glm::vec3(0));
        At("/Walker").GetTransform().SetRotation(Engine::QuaternionIdentity());
        Steps(1);
        mover.SetEnabled(true);
        // Cleared after the mover is enabled again, so that the first two entries come from the
        // move of this case.
        Recorder::Journal().clear();
        mover.SetMove(c.move);
        Steps(5);  // 0.1 s
        // Five steps of 0.02 s are run, but the distance is worked out for four of them, 0.08 s,
        // because the first may not show yet.
        EXPECT_NEAR(PositionOf("/Walker").z, c.speed * 0.08f, 0.12f * std::abs(c.speed) + 1e-3f);
        EXPECT_NEAR(mover.MotionSpeed(), c.speed, 1e-4f);
        const glm::vec3 forward = At("/Walker").GetTransform().Forward();
        // Four turns are expected, 40 degrees in the turning case; the tolerance of 10.5 accepts
        // one turn more or less.
        EXPECT_NEAR(std::atan2(forward.x, forward.z) * Engine::Rad2Deg, c.turnDegrees * 4, 10.5f);
        ASSERT_GE(Recorder::Journal().size(), 2u);
        // The rate is announced before the moving flag, and this order is part of what is checked.
        EXPECT_EQ(Recorder::Journal()[0],
                  "Log:" + Engine::Format(Engine::Culture::Invariant(), "{0}", c.rate));
        EXPECT_EQ(Recorder::Journal()[1], std::string("Log:") + c.moving);
    }

    Recorder::Journal().clear();
    // The last case left the stick at rest, so the dash shows in the speed once the stick goes
    // forward: 4 * 2 = 8.
    mover.Dash();
    mover.SetMove({0, 1});
    Steps(1);
    EXPECT_NEAR(mover.MotionSpeed(), 8, 1e-4f) << "a dash doubles the forward rate";
    // With the step before it this makes 27 steps, 0.54 s, just past the dash time of 0.5 s.
    Steps(26);
    EXPECT_NEAR(mover.MotionSpeed(), 4, 1e-4f) << "and ends after its time";
    EXPECT_EQ(dashes(), (Journal{"Dash:true", "Dash:false"}));
    // The two percentages multiply instead of the later one replacing the earlier: 150 and then
    // 200 make three times the time.
    mover.OnDashUpdated(150);
    mover.OnDashUpdated(200);
    Recorder::Journal().clear();
    mover.Dash();
    // 70 steps are 1.4 s, still inside the dash of 1.5 s; the next 10 reach 1.6 s and bring the
    // end event.
    Steps(70);
    EXPECT_EQ(dashes(), (Journal{"Dash:true"})) << "1.5 s now: 0.5 x 1.5 x 2";
    Steps(10);
    EXPECT_EQ(dashes(), (Journal{"Dash:true", "Dash:false"}));
}

TEST_F(PlayerTest, JumpReturnAndAvatarCamera) {
    StartScene(R"(
entities:
  - name: Jumper
    position: [0, 0, 0]
    components:
      - SphereCollider: {}
      - Rigidbody: {useGravity: false}
      - CharacterJumper: {jump_speed: 2, _targetRigidbody: ., jump_target: /Spot, _onStartJumping: [{target: "/Log:Recorder", call: Say, with: jump}]}
      - AnimalFallBehaviour: {_target: .}
  - name: Spot
    position: [0, 3, 4]
  - name: Log
    components: [{Recorder: {}}]
  - name: Avatar
    children:
      - name: Helper
        components: [{AvatarCameraHelper: {}}]
      - name: AvatarCamera
        active: false
)");
    Steps(1);
    auto& jumper = Get<QuestEngine::CharacterJumper>("/Jumper");
    // The velocity is the way to the target times jump_speed: (0, 3, 4) * 2 = (0, 6, 8).
    jumper.Jump();
    EXPECT_TRUE(Engine::Approximately(Get<Engine::Rigidbody>("/Jumper").Velocity(), glm::vec3(0, 6, 8)));
    // Set to zero so that a second jump, if it were carried out, would show in the velocity.
    Get<Engine::Rigidbody>("/Jumper").SetVelocity(glm::vec3(0));
    jumper.Jump();
    EXPECT_TRUE(Engine::Approximately(Get<Engine::Rigidbody>("/Jumper").Velocity(), glm::vec3(0)))
        << "the second jump waits for Jumping to be reset";
    EXPECT_EQ(Recorder::Journal(), (Journal{"Log:jump"}));
    jumper.SetJumping(false);
    jumper.Jump();
    EXPECT_EQ(Recorder::Journal().size(), 2u);

    // With gravity off the jumper flies on at 10 m/s, so 0.4 s takes it well away from the origin
    // before the return is tested.
    Steps(20);
    EXPECT_GT(glm::length(PositionOf("/Jumper")), 1);
    Get<QuestEngine::AnimalFallBehaviour>("/Jumper").OnAcceptReturn();
    EXPECT_TRUE(Engine::Approximately(PositionOf("/Jumper"), glm::vec3(0)));

    auto& helper = Get<QuestEngine::AvatarCameraHelper>("/Avatar/Helper");
    // The camera entity starts inactive, so the lookup by name has to find inactive siblings too.
    helper.SetActive(true);
    EXPECT_TRUE(At("/Avatar/AvatarCamera").ActiveSelf()) << "found beside it by name";
    helper.SetEnabled(false);
    EXPECT_FALSE(At("/Avatar/AvatarCamera").ActiveSelf()) << "off with the helper";
}

TEST_F(PlayerTest, TheAIDriverVariableHoldsAnAIControlForTheRunOnly) {
    Write("Data/Drivers.yaml", R"(
assets:
  Ally:
    AnimalAIDriverVariable:
      isSavable: true
      ResetByDefault: true
      onValueChanged: [{target: $Data/Drivers/Seen, call: SetValue}]
  Other:
    AnimalAIDriverVariable: {}
  Seen:
    AnimalAIDriverVariable: {}
)");
    StartScene(R"(
entities:
  - name: Ground
    position: [-20, 0, -20]
    components:
      - Terrain: {gridSize: 20, cellSize: 2}
      - TerrainCollider: {}
  - name: Ally
    components:
      - Animal: {acceleration: 1000}
      - AnimalAIControl: {}
  - name: Goal
    position: [0, 0, 5]
)");
    auto& assets = Engine().Assets();
    auto& ally = assets.Load<QuestEngine::AnimalAIDriverVariable>("Data/Drivers/Ally");
    auto& other = assets.Load<QuestEngine::AnimalAIDriverVariable>("Data/Drivers/Other");
    auto& seen = assets.Load<QuestEngine::AnimalAIDriverVariable>("Data/Drivers/Seen");
    auto* control = &Get<Engine::AnimalAIControl>("/Ally");
    other.SetValue(Engine::Ref<Engine::AnimalAIControl>(control));
    // Takes the value over from another variable, given by pointer, and not from the control
    // itself.
    ally.SetValue(&other);
    EXPECT_EQ(static_cast<Engine::AnimalAIControl*>(ally), control);
    EXPECT_EQ(seen.Value().Get(), control) << "the typed change event carries it";
    // The variable passes the target on to the control it holds. 200 steps are 4 s, and the animal
    // stops 1 m short of the goal: at z = 4, not 5.
    ally.SetTarget(&At("/Goal").GetTransform());
    Steps(200);
    EXPECT_TRUE(control->HasArrived());
    EXPECT_NEAR(PositionOf("/Ally").z, 4, 0.15f);
    // Ally is marked isSavable, yet a reference to a scene object leaves no key in the settings;
    // resetting it then leaves it empty.
    EXPECT_TRUE(Engine().GetSettings().Keys().empty()) << "nothing is stored";
    ally.ResetDefault();
    EXPECT_EQ(ally.Value().Get(), nullptr);
}

}  // namespace
}  // namespace Tests
