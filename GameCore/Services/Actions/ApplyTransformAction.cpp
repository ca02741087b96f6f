/*
 * Moves the component's own transform, or another one, by a stored offset, Euler rotation and
 * scale. ApplyTo and ApplyLocal write to the own transform, while ApplyFrom and ApplyLocalFrom
 * write to the transform passed in. Overloads that take a variable unwrap it and forward to the
 * transform overloads. The checked helpers run before the first write, so a missing object leaves
 * the transforms as they were. SaveLocalRotation and CopyToLocalValues go the other way and refill
 * the stored values from the own transform.
 */
#include "GameCore/Services/Actions/ApplyTransformAction.h"

#include "Engine/Core/Entity.h"

namespace {

// Dereferencing through a Ref is what raises DeadReference; dereferencing the raw pointer would be
// undefined behaviour for null.
Engine::Transform& checked(Engine::Transform* transform) {
    Engine::Ref<Engine::Transform> given(transform);
    return *given;
}

// Checks twice, first the variable and then the transform it holds, so a variable that holds
// nothing fails like a missing one.
Engine::Transform& checked(GameCore::TransformVariable* variable) {
    Engine::Ref<GameCore::TransformVariable> given(variable);
    return checked(given->Value().Get());
}

}  // namespace

void ApplyTransformAction::Describe(Engine::Type<ApplyTransformAction>& type) {
    using Self = ApplyTransformAction;
    using ToTransform = void (Self::*)(Engine::Transform*);
    using ToVariable = void (Self::*)(GameCore::TransformVariable*);
    // Overloaded operations are registered under one name, and the casts pick each overload,
    // because the address of an overloaded method is ambiguous by itself.
    type.Field("_target", &Self::_target)
        .Field("_localPosition", &Self::_localPosition)
        .Field("_localEulerRotation", &Self::_localEulerRotation)
        .Field("_localScale", &Self::_localScale)
        .Property("Target", &Self::Target, &Self::SetTarget)
        .Property("LocalPosition", &Self::LocalPosition, &Self::SetLocalPosition)
        .Property("LocalEulerRotation", &Self::LocalEulerRotation, &Self::SetLocalEulerRotation)
        .Property("LocalScale", &Self::LocalScale, &Self::SetLocalScale)
        .Operation("Apply", &Self::Apply)
        .Operation("ApplyTo", static_cast<ToTransform>(&Self::ApplyTo))
        .Operation("ApplyTo", static_cast<ToVariable>(&Self::ApplyTo))
        .Operation("ApplyLocal", &Self::ApplyLocal)
        .Operation("ApplyLocalWithParenting", &Self::ApplyLocalWithParenting)
        .Operation("ApplyLocalFrom", static_cast<ToTransform>(&Self::ApplyLocalFrom))
        .Operation("ApplyLocalFrom", static_cast<ToVariable>(&Self::ApplyLocalFrom))
        .Operation("ApplyFrom", static_cast<void (Self::*)()>(&Self::ApplyFrom))
        .Operation("ApplyFrom", static_cast<ToTransform>(&Self::ApplyFrom))
        .Operation("ApplyFrom", static_cast<ToVariable>(&Self::ApplyFrom))
        .Operation("SetParent", &Self::SetParent)
        .Operation("RestetLocalPosition", &Self::RestetLocalPosition)
        .Operation("ResetLocalEulerRotation", &Self::ResetLocalEulerRotation)
        .Operation("SaveLocalRotation", &Self::SaveLocalRotation)
        .Operation("CopyToLocalValues", &Self::CopyToLocalValues);
}

void ApplyTransformAction::ApplyTo(Engine::Transform* transform) {
    Engine::Transform& own = GetTransform();
    // The target's rotation and scale don't affect the offset: a target at (1, 0, 0) and an offset
    // of (0, 2, 0) give (1, 2, 0) however the target is turned.
    own.SetPosition(checked(transform).Position() + _localPosition);
    own.SetLocalRotation(Engine::Euler(_localEulerRotation));
}

void ApplyTransformAction::ApplyTo(GameCore::TransformVariable* transformVariable) {
    ApplyTo(&checked(transformVariable));
}

void ApplyTransformAction::ApplyLocal() {
    Engine::Transform& own = GetTransform();
    own.SetLocalPosition(_localPosition);
    own.SetLocalRotation(Engine::Euler(_localEulerRotation));
    own.SetLocalScale(_localScale);
}

void ApplyTransformAction::ApplyLocalWithParenting() {
    // Parenting comes before ApplyLocal so that the local values are written relative to the new
    // parent.
    GetEntity().SetParent(&checked(Target()).GetEntity(), true);
    ApplyLocal();
}

void ApplyTransformAction::ApplyLocalFrom(Engine::Transform* transform) {
    Engine::Transform& other = checked(transform);
    // Unlike ApplyLocal, this leaves the scale of the other transform unchanged.
    other.SetLocalPosition(_localPosition);
    other.SetLocalRotation(Engine::Euler(_localEulerRotation));
}

void ApplyTransformAction::ApplyLocalFrom(GameCore::TransformVariable* transformVariable) {
    ApplyLocalFrom(&checked(transformVariable));
}

void ApplyTransformAction::ApplyFrom(Engine::Transform* transform) {
    Engine::Transform& other = checked(transform);
    const Engine::Transform& own = GetTransform();
    other.SetPosition(own.Position() + _localPosition);
    // The own rotation stands on the left, so the stored rotation turns about the own transform's
    // axes, although the position offset stays on world axes.
    other.SetRotation(own.Rotation() * Engine::Euler(_localEulerRotation));
}

void ApplyTransformAction::ApplyFrom(GameCore::TransformVariable* transformVariable) {
    ApplyFrom(&checked(transformVariable));
}

void ApplyTransformAction::SetParent(GameCore::TransformVariable* transformVariable) {
    GetEntity().SetParent(&checked(transformVariable).GetEntity(), true);
}

void ApplyTransformAction::SaveLocalRotation() {
    // The angles may differ from those once set and still describe the same rotation, since Euler
    // angles aren't unique.
    _localEulerRotation = Engine::EulerAngles(GetTransform().LocalRotation());
}

void ApplyTransformAction::CopyToLocalValues() {
    const Engine::Transform& own = GetTransform();
    // Captures the three values that ApplyLocal writes, so a later ApplyLocal restores this pose
    // relative to the parent.
    _localPosition = own.LocalPosition();
    _localEulerRotation = Engine::EulerAngles(own.LocalRotation());
    _localScale = own.LocalScale();
}
