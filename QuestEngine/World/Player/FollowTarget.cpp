/*
 * Moves its own transform to or toward a point near the followed one, then sets a rotation worked
 * out with that new place. The three frame hooks all lead to Follow, but `_updateType` lets only
 * one of them through. OnUpdate passes by that choice and makes a step of its own whenever it is
 * called, on top of the one from the hook.
 */
#include "QuestEngine/World/Player/FollowTarget.h"

#include <glm/gtc/quaternion.hpp>

#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Time.h"

namespace QuestEngine {

void FollowTarget::RegisterEnums() {
    using Engine::Enums;
    // The pairs are written out by hand, so a new enumerator needs its own entry here.
    Enums::Add<UpdateType>(
        "QuestEngine.FollowTarget.UpdateType",
        {{"Normal", UpdateType::Normal}, {"Fixed", UpdateType::Fixed}, {"Late", UpdateType::Late}});
    Enums::Add<RoationType>("QuestEngine.FollowTarget.RoationType",
                            {{"EulerOffset", RoationType::EulerOffset}, {"LookAt", RoationType::LookAt}});
    Enums::Add<MoveInterpolationType>(
        "QuestEngine.FollowTarget.MoveInterpolationType",
        {{"None", MoveInterpolationType::None}, {"Linear", MoveInterpolationType::Linear}});
    Enums::Add<RotationInterpolationType>("QuestEngine.FollowTarget.RotationInterpolationType",
                                          {{"None", RotationInterpolationType::None},
                                           {"Linear", RotationInterpolationType::Linear},
                                           {"Spheric", RotationInterpolationType::Spheric}});
}

void FollowTarget::Describe(Engine::Type<FollowTarget>& type) {
    type.Field("_followTarget", &FollowTarget::_followTarget)
        .Field("_lookTarget", &FollowTarget::_lookTarget)
        .Field("_offset", &FollowTarget::_offset)
        .Field("_rotatinType", &FollowTarget::_rotatinType)
        .Field("_rotationOffset", &FollowTarget::_rotationOffset)
        .Field("_rotatioInterpolationType", &FollowTarget::_rotatioInterpolationType)
        .Field("_moveInterpolationType", &FollowTarget::_moveInterpolationType)
        .Field("_updateType", &FollowTarget::_updateType)
        .Field("_speedMove", &FollowTarget::_speedMove)
        .Field("_speedRotation", &FollowTarget::_speedRotation)
        .Operation("OnUpdate", &FollowTarget::OnUpdate);
}

void FollowTarget::EveryFrame() {
    if (_updateType == UpdateType::Normal) Follow(Engine::Time::DeltaTime());
}

void FollowTarget::PhysicsStep() {
    if (_updateType == UpdateType::Fixed) Follow(Engine::Time::FixedDeltaTime());
}

void FollowTarget::LateFrame() {
    if (_updateType == UpdateType::Late) Follow(Engine::Time::DeltaTime());
}

void FollowTarget::OnUpdate() {
    // Steps in every mode; the mode only decides which duration counts.
    Follow(_updateType == UpdateType::Fixed ? Engine::Time::FixedDeltaTime() : Engine::Time::DeltaTime());
}

void FollowTarget::Follow(float dt) {
    // A marker may wait for its target to be set.
    if (!_followTarget) return;
    Engine::Transform& transform = GetTransform();
    // The offset turns with the target, so a place behind it stays behind it.
    const Engine::Vector3 raw = _followTarget->TransformPoint(_offset);
    // A speed of 30 over a frame of 0.02 s covers 0.6 of the remaining way; without interpolation
    // the entity lands on the point at once.
    const Engine::Vector3 position = _moveInterpolationType == MoveInterpolationType::Linear
                                         ? Engine::Lerp(transform.Position(), raw, _speedMove * dt)
                                         : raw;
    transform.SetPosition(position);

    Engine::Quaternion wanted = Engine::QuaternionIdentity();
    // LookAt measures from the place just set, not from the old one. Without a look target the
    // present rotation stays.
    if (_rotatinType == RoationType::EulerOffset)
        wanted = Engine::Euler(_rotationOffset.x, _rotationOffset.y, _rotationOffset.z);
    else if (_rotatinType == RoationType::LookAt)
        wanted =
            _lookTarget ? Engine::LookRotation(_lookTarget->Position() - position) : transform.Rotation();
    // Clamped so that a long frame does not turn past the goal: 30 over 0.05 s gives 1.5, taken as
    // 1.
    const float t = Engine::Clamp01(_speedRotation * dt);
    switch (_rotatioInterpolationType) {
        case RotationInterpolationType::Spheric:
            wanted = glm::slerp(transform.Rotation(), wanted, t);
            break;
        case RotationInterpolationType::Linear: {
            Engine::Quaternion from = transform.Rotation();
            // A quaternion and its negative are the same rotation. With a negative dot product the
            // blend would go the long way round, so one end is flipped.
            if (glm::dot(from, wanted) < 0) from = -from;
            // A straight blend between two different unit quaternions falls short of unit length,
            // so it is scaled back to be a rotation again.
            wanted = glm::normalize(glm::lerp(from, wanted, t));
            break;
        }
        case RotationInterpolationType::None:
            break;
    }
    transform.SetRotation(wanted);
}

}  // namespace QuestEngine
