#include "GameCore/Foundation/Transforms/TransformObject.h"

#include "Engine/Core/Entity.h"

namespace GameCore {

void TransformObject::Describe(Engine::Type<TransformObject>& type) {
    type.Property("position", &TransformObject::Position, &TransformObject::SetPosition)
        .Property("x", &TransformObject::X, &TransformObject::SetX)
        .Property("y", &TransformObject::Y, &TransformObject::SetY)
        .Property("z", &TransformObject::Z, &TransformObject::SetZ)
        .Property("localPosition", &TransformObject::LocalPosition, &TransformObject::SetLocalPosition)
        .Property("xLocal", &TransformObject::XLocal, &TransformObject::SetXLocal)
        .Property("yLocal", &TransformObject::YLocal, &TransformObject::SetYLocal)
        .Property("zLocal", &TransformObject::ZLocal, &TransformObject::SetZLocal)
        .Property("rotation", &TransformObject::Rotation, &TransformObject::SetRotation)
        .Property("localRotation", &TransformObject::LocalRotation, &TransformObject::SetLocalRotation)
        .Property("localScale", &TransformObject::LocalScale, &TransformObject::SetLocalScale)
        .Property("lossyScale", &TransformObject::LossyScale)
        .Operation("UniformLocalScale", &TransformObject::SetUniformLocalScale)
        .Property("up", &TransformObject::Up, &TransformObject::SetUp)
        .Property("right", &TransformObject::Right, &TransformObject::SetRight)
        .Property("forward", &TransformObject::Forward, &TransformObject::SetForward)
        .Operation("SetParent", &TransformObject::SetParent)
        .Operation("Apply", &TransformObject::Apply)
        .Operation("LookAt", &TransformObject::LookAt)
        .Operation("Reset", &TransformObject::Reset);
}

Engine::Transform& TransformObject::transform() const {
    Cache();
    return *_transform;
}

void TransformObject::Cache() const {
    if (!_transform) _transform = &GetTransform();
}

void TransformObject::SetXLocal(float value) {
    Engine::Vector3 local = LocalPosition();
    SetLocalPosition({value, local.y, local.z});
}
void TransformObject::SetYLocal(float value) {
    Engine::Vector3 local = LocalPosition();
    SetLocalPosition({local.x, value, local.z});
}
void TransformObject::SetZLocal(float value) {
    Engine::Vector3 local = LocalPosition();
    SetLocalPosition({local.x, local.y, value});
}

void TransformObject::SetUp(Engine::Vector3 value) {
    SetRotation(Engine::FromToRotation(Engine::Direction::Up, value));
}
void TransformObject::SetRight(Engine::Vector3 value) {
    SetRotation(Engine::FromToRotation(Engine::Direction::Right, value));
}
void TransformObject::SetForward(Engine::Vector3 value) {
    SetRotation(Engine::LookRotation(value));
}

void TransformObject::SetParent(Engine::Transform* child) {
    Engine::Ref<Engine::Transform> parent(child);
    GetEntity().SetParent(&parent->GetEntity(), true);
}

void TransformObject::Apply(TransformObject* other, bool applyPosition, bool applyRotation, bool applyScale) {
    Engine::Ref<TransformObject> source(other);
    if (applyPosition) SetPosition(source->Position());
    if (applyRotation) SetRotation(source->Rotation());
    if (applyScale) SetLocalScale(source->LocalScale());
}

void TransformObject::LookAt(Engine::Transform* target, Engine::Vector3 worldUp) {
    Engine::Ref<Engine::Transform> aim(target);
    SetRotation(Engine::LookRotation(aim->Position() - Position(), worldUp));
}

void TransformObject::Reset() {
    SetLocalPosition(Engine::Vector3(0.0f));
    SetRotation(Engine::QuaternionIdentity());
    SetLocalScale(Engine::Vector3(1.0f));
}

}  // namespace GameCore
