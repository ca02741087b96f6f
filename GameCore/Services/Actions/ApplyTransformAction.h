#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

/// Places its own transform, or another, by a stored offset, rotation and scale. Every operation is
/// reached through wiring; those with a transform argument throw DeadReference for a missing one.
class ApplyTransformAction : public Engine::Component {
public:
    static void Describe(Engine::Type<ApplyTransformAction>& type);

    Engine::Transform* Target() const { return _target.Value().Get(); }
    void SetTarget(Engine::Transform* target) { _target.SetValue(target); }
    Engine::Vector3 LocalPosition() const { return _localPosition; }
    void SetLocalPosition(Engine::Vector3 value) { _localPosition = value; }
    Engine::Vector3 LocalEulerRotation() const { return _localEulerRotation; }
    void SetLocalEulerRotation(Engine::Vector3 value) { _localEulerRotation = value; }
    Engine::Vector3 LocalScale() const { return _localScale; }
    void SetLocalScale(Engine::Vector3 value) { _localScale = value; }

    /// Own world position = the target's + the offset (world axes); own local rotation = the stored one.
    void Apply() { ApplyTo(Target()); }
    void ApplyTo(Engine::Transform* transform);
    void ApplyTo(GameCore::TransformVariable* transformVariable);
    /// Own local position, rotation and scale = the stored ones.
    void ApplyLocal();
    void ApplyLocalWithParenting();
    /// That transform's local position and rotation = the stored ones.
    void ApplyLocalFrom(Engine::Transform* transform);
    void ApplyLocalFrom(GameCore::TransformVariable* transformVariable);
    /// That transform's world position = own + the offset; its world rotation = own × the stored one.
    void ApplyFrom() { ApplyFrom(Target()); }
    void ApplyFrom(Engine::Transform* transform);
    void ApplyFrom(GameCore::TransformVariable* transformVariable);
    void SetParent(GameCore::TransformVariable* transformVariable);
    void RestetLocalPosition() { GetTransform().SetLocalPosition(Engine::Vector3(0)); }
    void ResetLocalEulerRotation() { _localEulerRotation = Engine::Vector3(0); }
    void SaveLocalRotation();
    void CopyToLocalValues();

private:
    GameCore::TransformReference _target;
    Engine::Vector3 _localPosition{0};
    Engine::Vector3 _localEulerRotation{0};
    Engine::Vector3 _localScale{1};
};
