/*
 * Small independent scene components and the function that registers them. They raise an event by
 * distance, put an object back when it is disabled, show a saved string, pass a radius to a
 * particle system, and animate a pose. The animation records its local pose on waking; offset and
 * scale are worked out afresh from that record and the clock each frame, while rotation builds up
 * from frame to frame.
 */
#include "QuestEngine/Quests/Utilities/WorldUtilities.h"

#include <numbers>

#include "Engine/Core/Entity.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "Engine/Values/Math.h"

void ActionByDistance::Describe(Engine::Type<ActionByDistance>& type) {
    type.Field("_target", &ActionByDistance::_target)
        .Field("_distance", &ActionByDistance::_distance)
        .Field("_side", &ActionByDistance::_side)
        .Field("_useDirty", &ActionByDistance::_useDirty)
        .Field("OnAction", &ActionByDistance::OnAction)
        .Property("Distance", &ActionByDistance::Distance)
        .Property("Target", &ActionByDistance::Target)
        .Property("DistanceToTarget", &ActionByDistance::DistanceToTarget)
        .Property("Condition", &ActionByDistance::Condition)
        .Property("isDirty", &ActionByDistance::isDirty);
}

float ActionByDistance::DistanceToTarget() const {
    // The straight line in three dimensions, so a difference in height counts as well.
    return glm::distance(GetTransform().Position(), _target.Position());
}

bool ActionByDistance::Condition() const {
    // The edge belongs to the inside: at a Distance of 5, a target exactly 5 away meets Inside and
    // not Outside.
    return _side == Side::Inside ? DistanceToTarget() <= Distance() : DistanceToTarget() > Distance();
}

// With `_useDirty` off nothing is raised at all.
void ActionByDistance::EveryFrame() {
    if (!_useDirty || !isDirty()) return;
    // Stored before the event goes out, so listeners run with the record already up to date. The
    // same stored value is sent, which spares a second measurement.
    _lastConditionValue = Condition();
    OnAction.Invoke(_lastConditionValue);
}

// The pose is recorded once, on waking, so moves made later do not change where the object returns
// to.
void ReturnToStartPosition::Woken() {
    _startPosition = GetTransform().Position();
    _startRotation = GetTransform().Rotation();
}

// The pose is put back in world space: if the parent has moved since waking, the object still
// returns to its old place in the world.
void ReturnToStartPosition::Disabled() {
    GetTransform().SetRotation(_startRotation);
    GetTransform().SetPosition(_startPosition);
}

void SavedStringToText::Describe(Engine::Type<SavedStringToText>& type) {
    type.Field("_key", &SavedStringToText::_key).Field("_defult", &SavedStringToText::_defult);
}

void SavedStringToText::Woken() {
    // The label must sit on the same entity as this component.
    _text = GetEntity().GetComponent<Engine::Label>();
    // The string is read on waking, so a value saved afterwards does not reach the label through
    // this call.
    _text->SetText(Engine::Runtime::Current().GetSettings().GetString(_key, _defult));
}

void ParticleSystemsPropertiesAcsessor::Describe(Engine::Type<ParticleSystemsPropertiesAcsessor>& type) {
    type.Field("_particleSystem", &ParticleSystemsPropertiesAcsessor::_particleSystem)
        .Field("_particleSystemRenderer", &ParticleSystemsPropertiesAcsessor::_particleSystemRenderer)
        .Operation("radiusCone", &ParticleSystemsPropertiesAcsessor::SetRadiusCone);
}

void ParticleSystemsPropertiesAcsessor::Validated() {
    // Only empty references are filled, so a choice made by hand stays.
    if (!_particleSystem) _particleSystem = GetEntity().GetComponent<Engine::ParticleSystem>();
    // Depends on the line above: the renderer reference takes over whichever particle system was
    // chosen or found there.
    if (!_particleSystemRenderer) _particleSystemRenderer = _particleSystem;
}

void ParticleSystemsPropertiesAcsessor::SetRadiusCone(float radius) {
    // Needs the reference that was set by hand or filled in by Validated.
    _particleSystem->SetRadius(radius);
}

namespace QuestEngine {

void PowerUpAnimation::Describe(Engine::Type<PowerUpAnimation>& type) {
    using Self = PowerUpAnimation;
    type.Field("_animateRotation", &Self::_animateRotation)
        .Field("rotationSpeedsInDegreePerSecond", &Self::rotationSpeedsInDegreePerSecond)
        .Field("rotationType", &Self::rotationType)
        .Field("_animateScale", &Self::_animateScale)
        .Field("scaleMin", &Self::scaleMin)
        .Field("scaleMax", &Self::scaleMax)
        .Field("scaleCycleDuration", &Self::scaleCycleDuration)
        .Field("_animateYOffset", &Self::_animateYOffset)
        .Field("yOffsetAmplitude", &Self::yOffsetAmplitude)
        .Field("yOffsetCycleDuration", &Self::yOffsetCycleDuration)
        .Operation("GetAnimateScale", &Self::GetAnimateScale)
        .Operation("GetAnimateYOffset", &Self::GetAnimateYOffset)
        .Operation("GetAnimateRotation", &Self::GetAnimateRotation)
        .Operation("SetAnimateScale", &Self::SetAnimateScale)
        .Operation("SetAnimateYOffset", &Self::SetAnimateYOffset)
        .Operation("SetAnimateRotation", &Self::SetAnimateRotation);
}

void PowerUpAnimation::Woken() {
    // Also serves as the sign that the start pose is known: the setters below restore nothing
    // while this pointer is null.
    _transform = &GetTransform();
    _startLocalPosition = _transform->LocalPosition();
    _startLocalRotation = _transform->LocalRotation();
    _startLocalScale = _transform->LocalScale();
}

// Gives the neutral local pose, not the recorded start pose, and leaves that record alone. It asks
// for the transform directly, so it also works before Woken.
void PowerUpAnimation::ResetPose() {
    Engine::Transform& own = GetTransform();
    own.SetLocalPosition(glm::vec3(0));
    // The quaternion's w comes first here, so this is no rotation.
    own.SetLocalRotation(glm::quat(1, 0, 0, 0));
    own.SetLocalScale(glm::vec3(1));
}

void PowerUpAnimation::EveryFrame() {
    // The phase comes from the shared clock and not from when the object woke, so objects with
    // equal cycles swing together. The double keeps the sine smooth when the time has grown large.
    const double t = Engine::Time::Now();
    const auto wave = [t](float cycle) {
        // Runs from -1 to 1 once per cycle: with a cycle of 4 seconds it is 1 at t = 1, 0 at t = 2
        // and -1 at t = 3.
        return static_cast<float>(std::sin(2 * std::numbers::pi * t / cycle));
    };
    if (_animateYOffset) {
        // A cycle of 0 means no movement and avoids dividing by zero in the wave.
        const float y = yOffsetCycleDuration == 0 ? 0 : wave(yOffsetCycleDuration) * yOffsetAmplitude;
        // Added to the start position and not to the present one, so the offset cannot pile up. It
        // also overrides other local moves of this object while the animation is on.
        _transform->SetLocalPosition(_startLocalPosition + glm::vec3(0, y, 0));
    }
    if (_animateScale) {
        // The wave is shifted from -1..1 to 0..1 and then spread between the limits: with 0.8 and
        // 1.2, a wave of -1 gives 0.8, 0 gives 1.0 and 1 gives 1.2. A cycle of 0 keeps the start
        // scale.
        const float f = scaleCycleDuration == 0
                            ? 1
                            : scaleMin + (scaleMax - scaleMin) * (wave(scaleCycleDuration) + 1) * 0.5f;
        _transform->SetLocalScale(_startLocalScale * f);
    }
    if (_animateRotation) {
        // The speed is scaled by the frame's length, so the spin does not depend on the frame
        // rate: 90 degrees per second over a frame of 0.02 seconds turns it by 1.8 degrees.
        const glm::quat turn = Engine::Euler(rotationSpeedsInDegreePerSecond * Engine::Time::DeltaTime());
        // A turn about its own axes goes inside the rotation; one about the world's axes goes
        // outside the world rotation, so that a turned parent does not tilt the spin.
        if (rotationType == RotationType::SelfAxis)
            _transform->SetLocalRotation(_transform->LocalRotation() * turn);
        else
            _transform->SetRotation(turn * _transform->Rotation());
    }
}

void PowerUpAnimation::SetAnimateScale(bool animate) {
    _animateScale = animate;
    // Without this the object would stay at whatever size the last frame gave it.
    if (!animate && _transform) _transform->SetLocalScale(_startLocalScale);
}

void PowerUpAnimation::SetAnimateYOffset(bool animate) {
    _animateYOffset = animate;
    // Returns the object to its start height at once, wherever in the wave it was.
    if (!animate && _transform) _transform->SetLocalPosition(_startLocalPosition);
}

void PowerUpAnimation::SetAnimateRotation(bool animate) {
    _animateRotation = animate;
    // Drops the whole turn gathered so far, for either rotation type, so switching the spin on
    // again begins at the start rotation.
    if (!animate && _transform) _transform->SetLocalRotation(_startLocalRotation);
}

void RegisterUtilityTypes() {
    using Engine::Enums;
    // The enum names are given ahead of the types whose fields, _side and rotationType, hold those
    // enums.
    Enums::Add<ActionByDistance::Side>(
        "ActionByDistance.Side",
        {{"Inside", ActionByDistance::Side::Inside}, {"Outside", ActionByDistance::Side::Outside}});
    Enums::Add<PowerUpAnimation::RotationType>("QuestEngine.PowerUpAnimation.RotationType",
                                               {{"SelfAxis", PowerUpAnimation::RotationType::SelfAxis},
                                                {"WorldAxis", PowerUpAnimation::RotationType::WorldAxis}});
    // The first four classes live outside the namespace, and their registered names have no prefix
    // either; data must spell them that way.
    Engine::Register<ActionByDistance>("ActionByDistance");
    Engine::Register<ReturnToStartPosition>("ReturnToStartPosition");
    Engine::Register<SavedStringToText>("SavedStringToText");
    Engine::Register<ParticleSystemsPropertiesAcsessor>("ParticleSystemsPropertiesAcsessor");
    Engine::Register<PowerUpAnimation>("QuestEngine.PowerUpAnimation");
}

}  // namespace QuestEngine
