#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"

namespace GameCore {

/// A component base that keeps its own transform at hand and shows its pose as properties. The
/// single-coordinate properties are virtual so an interface rectangle can place itself its own way.
class TransformObject : public Engine::Component {
public:
    static void Describe(Engine::Type<TransformObject>& type);

    void Enabled() override { Cache(); }
    void Woken() override { Cache(); }

    Engine::Transform& transform() const;

    Engine::Vector3 Position() const { return transform().Position(); }
    void SetPosition(Engine::Vector3 value) { transform().SetPosition(value); }
    virtual float X() const { return Position().x; }
    virtual void SetX(float value) { SetPosition({value, Y(), Z()}); }
    virtual float Y() const { return Position().y; }
    virtual void SetY(float value) { SetPosition({X(), value, Z()}); }
    virtual float Z() const { return Position().z; }
    virtual void SetZ(float value) { SetPosition({X(), Y(), value}); }

    Engine::Vector3 LocalPosition() const { return transform().LocalPosition(); }
    void SetLocalPosition(Engine::Vector3 value) { transform().SetLocalPosition(value); }
    float XLocal() const { return LocalPosition().x; }
    void SetXLocal(float value);
    float YLocal() const { return LocalPosition().y; }
    void SetYLocal(float value);
    float ZLocal() const { return LocalPosition().z; }
    void SetZLocal(float value);

    Engine::Quaternion Rotation() const { return transform().Rotation(); }
    void SetRotation(Engine::Quaternion value) { transform().SetRotation(value); }
    Engine::Quaternion LocalRotation() const { return transform().LocalRotation(); }
    void SetLocalRotation(Engine::Quaternion value) { transform().SetLocalRotation(value); }
    Engine::Vector3 LocalScale() const { return transform().LocalScale(); }
    void SetLocalScale(Engine::Vector3 value) { transform().SetLocalScale(value); }
    Engine::Vector3 LossyScale() const { return transform().LossyScale(); }
    void SetUniformLocalScale(float value) { SetLocalScale(Engine::Vector3(value)); }

    /// The axes in world space; writing one turns the transform so that axis points that way.
    Engine::Vector3 Up() const { return transform().Up(); }
    void SetUp(Engine::Vector3 value);
    Engine::Vector3 Right() const { return transform().Right(); }
    void SetRight(Engine::Vector3 value);
    Engine::Vector3 Forward() const { return transform().Forward(); }
    void SetForward(Engine::Vector3 value);

    /// Attaches this transform under `child`, which is the new parent, keeping the world pose.
    void SetParent(Engine::Transform* child);
    /// Copies, each only when asked, world position, world rotation and local scale.
    void Apply(TransformObject* other, bool applyPosition, bool applyRotation, bool applyScale);
    void LookAt(Engine::Transform* target, Engine::Vector3 worldUp);
    /// Local position zero, world rotation identity, local scale one.
    void Reset();

private:
    void Cache() const;

    mutable Engine::Ref<Engine::Transform> _transform;
};

}  // namespace GameCore
