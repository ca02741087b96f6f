/*
 * Holds one target and turns a transform to face it when an attack begins. OnTargetFound and
 * OnTargetLost maintain the target, and OnAttack starts a tween that calls TurnBy with a share
 * rising from 0 to 1. Direction and turning transform are read afresh at each step, so a moving
 * target is followed during the turn.
 */
#include "QuestEngine/World/Combat/AligmentToTarget.h"

#include "Engine/Flow/Tween.h"
#include "Engine/Values/Math.h"

namespace {
using LoseTransform = void (AligmentToTarget::*)(Engine::Transform*);
using LoseEntity = void (AligmentToTarget::*)(Engine::Entity*);
}  // namespace

// Data may call: OnTargetFound(transform), OnTargetLost(transform or entity), OnAttack(); read the
// properties dirToTrarget and isAlgnedToTarget.
void AligmentToTarget::Describe(Engine::Type<AligmentToTarget>& type) {
    type.Field("_transform", &AligmentToTarget::_transform)
        .Field("_target", &AligmentToTarget::_target)
        .Operation("OnTargetFound", &AligmentToTarget::OnTargetFound)
        .Operation("OnTargetLost", static_cast<LoseTransform>(&AligmentToTarget::OnTargetLost))
        .Operation("OnTargetLost", static_cast<LoseEntity>(&AligmentToTarget::OnTargetLost))
        .Operation("OnAttack", &AligmentToTarget::OnAttack)
        .Property("dirToTrarget", &AligmentToTarget::dirToTrarget)
        .Property("isAlgnedToTarget", &AligmentToTarget::isAlgnedToTarget);
}

void AligmentToTarget::OnTargetFound(Engine::Transform* target) {
    // A target offered while another is held is dropped, not queued, so after a loss it takes a
    // new OnTargetFound to get one.
    if (!_target) _target = target;
}

void AligmentToTarget::OnTargetLost(Engine::Transform* target) {
    if (target && _target.Get() == target) _target = nullptr;
}

void AligmentToTarget::OnTargetLost(Engine::Entity* target) {
    if (_target && &_target->GetEntity() == target) _target = nullptr;
}

glm::vec3 AligmentToTarget::dirToTrarget() const {
    return _target ? _target->Position() - Turning().Position() : glm::vec3(0);
}

bool AligmentToTarget::isAlgnedToTarget() const {
    return _target && Engine::Angle(dirToTrarget(), Turning().Forward()) == 0;
}

void AligmentToTarget::OnAttack() {
    // Covers both having no target and standing on top of it, where there is no direction to turn
    // to.
    if (Engine::Approximately(dirToTrarget(), glm::vec3(0))) return;
    Engine::Tweens::Value(0, 1, 1, [this](float share) { TurnBy(share); }).SetTarget(*this);
}

void AligmentToTarget::TurnBy(float share) {
    Engine::Transform& turning = Turning();
    // The direction keeps its length, so a far target pulls harder: from forward (0,0,1) to a
    // target at (4,0,0), share 0.5 gives (2,0,0.5), already about 76 degrees round.
    const glm::vec3 mix = Engine::Lerp(turning.Forward(), dirToTrarget(), share);
    const Engine::Quaternion look = Engine::LookRotation(mix);
    if (!Engine::Approximately(look, Engine::QuaternionIdentity())) turning.SetRotation(look);
}

Engine::Transform& AligmentToTarget::Turning() const {
    Engine::Transform* set = _transform;
    return set ? *set : GetTransform();
}
