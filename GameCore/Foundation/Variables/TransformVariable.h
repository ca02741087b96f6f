#pragma once
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// The transform of a scene entity, bound by a TransformVariableSetter while the entity is enabled.
/// Stores the world position, world rotation and local scale under KEY.position, KEY.rotation and
/// KEY.localScale; while nothing is bound it stores and loads nothing, and a load is tried again at
/// the next read. The pose accessors throw DeadReference while nothing is bound.
class TransformVariable : public SavableVariable<Engine::Ref<Engine::Transform>> {
public:
    static void Describe(Engine::Type<TransformVariable>& type);

    // On the held transform directly, without loading first.
    Engine::Vector3 Position() const { return _value->Position(); }
    void SetPosition(Engine::Vector3 position) { _value->SetPosition(position); }
    Engine::Quaternion Rotation() const { return _value->Rotation(); }
    void SetRotation(Engine::Quaternion rotation) { _value->SetRotation(rotation); }
    Engine::Vector3 LocalScale() const { return _value->LocalScale(); }
    void SetLocalScale(Engine::Vector3 scale) { _value->SetLocalScale(scale); }

    Engine::Vector3 Forward() { return Value()->Forward(); }
    /// Null when no live transform is held or it has no parent.
    Engine::Transform* Parent();
    /// Makes `child` a child of the held transform, keeping its world pose.
    void SetParentFrom(Engine::Transform* child);
    /// Makes the held transform a child of `parent`, keeping its world pose.
    void SetParentAs(Engine::Transform* parent);

    operator Engine::Transform*() { return Value().Get(); }

    void SaveValue() override;
    void LoadValue() override;
    WiredEventTransform& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventTransform onValueChanged;
    Engine::Vector3 _positionDefault{0};
    Engine::Quaternion _rotationDefault = Engine::QuaternionIdentity();
    Engine::Vector3 _localScaleDefault{1};
};

}  // namespace GameCore
