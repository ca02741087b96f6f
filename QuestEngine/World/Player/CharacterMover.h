#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// Drives a rigid body from a two-axis input, for characters the animal controller does not move:
/// y forward (full speed) or back (half speed), x turns; a timed dash doubles the forward rate.
class CharacterMover : public Engine::Component {
public:
    static void Describe(Engine::Type<CharacterMover>& type);

    void EveryFrame() override;

    glm::vec2 Move() const { return move; }
    void SetMove(glm::vec2 value) { move = value; }
    void Dash();
    void ResetDash();
    /// Scales the dash time by maxValueDashStat / 100; repeated calls compound.
    void OnDashUpdated(float maxValueDashStat);

    float horizontal() const { return move.x; }
    float vertical() const { return move.y; }
    float back_speed() const { return base_speed * 0.5f; }
    float dash_speed() const { return base_speed * dash_multiplayer.Value(); }
    glm::vec3 TargetForward() const;
    float MotionSpeed() const { return motion_speed; }
    bool IsDashing() const { return dash; }

private:
    glm::vec2 move{0};
    float motion_speed = 0;
    float base_speed = 0;
    /// Degrees a frame at full stick: the turn does not scale with the frame's length.
    float rotation_speed = 0;
    bool dash = false;
    GameCore::FloatReference dash_time{0};
    /// The forward rate while dashing.
    GameCore::FloatReference dash_multiplayer{2};
    float rotationSLerp = 0.5f;
    Engine::Ref<Engine::Rigidbody> target;
    GameCore::WiredEventBool _onDash;
    GameCore::WiredEventBool _onMoving;
    GameCore::WiredEventFloat _onMovingWithSpeedRate;
};

}  // namespace QuestEngine
