/*
 * Turns the stored input into a forward shift, a turn and two events on each frame. `move` stays
 * until SetMove changes it, so the body goes on without fresh input. Dash raises a flag that
 * EveryFrame reads when moving forward, and a delayed ResetDash lowers it again.
 */
#include "QuestEngine/World/Player/CharacterMover.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

void CharacterMover::Describe(Engine::Type<CharacterMover>& type) {
    using Self = CharacterMover;
    type.Field("move", &Self::move)
        .Field("motion_speed", &Self::motion_speed)
        .Field("base_speed", &Self::base_speed)
        .Field("rotation_speed", &Self::rotation_speed)
        .Field("dash", &Self::dash)
        .Field("dash_time", &Self::dash_time)
        .Field("dash_multiplayer", &Self::dash_multiplayer)
        .Field("rotationSLerp", &Self::rotationSLerp)
        .Field("target", &Self::target)
        .Field("_onDash", &Self::_onDash)
        .Field("_onMoving", &Self::_onMoving)
        .Field("_onMovingWithSpeedRate", &Self::_onMovingWithSpeedRate)
        .Property("Move", &Self::Move, &Self::SetMove)
        .Operation("Dash", &Self::Dash)
        .Operation("ResetDash", &Self::ResetDash)
        .Operation("OnDashUpdated", &Self::OnDashUpdated)
        .Property("horizontal", &Self::horizontal)
        .Property("vertical", &Self::vertical)
        .Property("back_speed", &Self::back_speed)
        .Property("dash_speed", &Self::dash_speed)
        .Property("TargetForward", &Self::TargetForward);
}

glm::vec3 CharacterMover::TargetForward() const {
    return target->GetTransform().Forward();
}

void CharacterMover::EveryFrame() {
    Engine::Rigidbody& body = *target;
    const float k = move.y > 0 ? (dash ? dash_multiplayer.Value() : 1.0f) : 0.5f;
    // With a dash rate of 2, y = 1 gives 2 while dashing and 1 otherwise; y = -1 gives -0.5 either
    // way.
    const float rate = move.y * k;
    // Sideways input alone sends 1 although the forward rate is 0, so listeners still see motion.
    _onMovingWithSpeedRate.Invoke(move.x != 0 && move.y == 0 ? 1.0f : rate);

    // From the transform, so that a body put somewhere by hand goes on from there.
    const Engine::Transform& transform = body.GetTransform();
    motion_speed = rate * base_speed;
    body.MovePosition(transform.Position() + TargetForward() * motion_speed * Engine::Time::DeltaTime());

    if (std::abs(move.x) > 0.5f) {
        const Engine::Quaternion rotation = transform.Rotation();
        const Engine::Quaternion wanted = rotation * Engine::Euler(0, rotation_speed * move.x, 0);
        // Takes only a share of the turn: a rotation_speed of 4 at x = 1 with a rotationSLerp of
        // 0.5 turns 2 degrees in this frame.
        body.MoveRotation(glm::slerp(rotation, wanted, rotationSLerp));
    }
    _onMoving.Invoke(move.x != 0 || move.y != 0);
}

void CharacterMover::Dash() {
    dash = true;
    _onDash.Invoke(true);
    // The method is named by a string, so a rename of ResetDash has to be made here too.
    Invoke("ResetDash", dash_time.Value());
}

void CharacterMover::ResetDash() {
    dash = false;
    _onDash.Invoke(false);
}

void CharacterMover::OnDashUpdated(float maxValueDashStat) {
    // A time of 2 at 150 becomes 3, and at 150 again 4.5; 100 leaves it as it is.
    dash_time.SetValue(dash_time.Value() * maxValueDashStat / 100);
}

}  // namespace QuestEngine
