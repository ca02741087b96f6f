/*
 * Stores and restores the pose of the bound transform as three JSON texts, and handles parenting
 * through it. SaveValue and LoadValue use `_value` directly, because going through Value() could
 * start a load from within either one. The parenting methods do go through Value(), so on a
 * savable variable that is not loaded yet they may first apply the stored pose.
 */
#include "GameCore/Foundation/Variables/TransformVariable.h"

#include "Engine/Core/Entity.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/JsonText.h"

namespace GameCore {

void TransformVariable::Describe(Engine::Type<TransformVariable>& type) {
    using Self = TransformVariable;
    type.Base<SavableVariable<Engine::Ref<Engine::Transform>>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("_positionDefault", &Self::_positionDefault)
        .Field("_rotationDefault", &Self::_rotationDefault)
        .Field("_localScaleDefault", &Self::_localScaleDefault)
        .Property("position", &Self::Position, &Self::SetPosition)
        .Property("rotation", &Self::Rotation, &Self::SetRotation)
        .Property("localScale", &Self::LocalScale, &Self::SetLocalScale)
        .Property("forward", &Self::Forward)
        .Property("parent", &Self::Parent)
        .Operation("SetParentFrom", &Self::SetParentFrom)
        .Operation("SetParentAs", &Self::SetParentAs);
}

Engine::Transform* TransformVariable::Parent() {
    Engine::Transform* held = Value().Get();
    return held ? held->Parent() : nullptr;
}

void TransformVariable::SetParentFrom(Engine::Transform* child) {
    // Checked throws DeadReference for a null child, so a missing argument is not mistaken for a
    // request to detach.
    Checked(child).GetEntity().SetParent(&Value()->GetEntity(), true);
}

void TransformVariable::SetParentAs(Engine::Transform* parent) {
    Value()->GetEntity().SetParent(&Checked(parent).GetEntity(), true);
}

void TransformVariable::SaveValue() {
    Engine::Transform* held = _value.Get();
    // When a setter unbinds by writing null, the save that follows ends here and the pose stored
    // earlier stays.
    if (!held) return;
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    settings.SetString(Name() + ".position", JsonText(held->Position()));
    settings.SetString(Name() + ".rotation", JsonText(held->Rotation()));
    settings.SetString(Name() + ".localScale", JsonText(held->LocalScale()));
}

// Loaded is set only once a transform took the stored pose.
void TransformVariable::LoadValue() {
    Engine::Transform* held = _value.Get();
    if (!held) return;
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    // A missing key falls back to the default's own JSON, so stored and default poses take the
    // same parsing path. All three texts are parsed before the transform is touched: if one throws
    // JsonError, the pose is left whole and `Loaded` stays unset.
    auto position =
        FromJsonText<Engine::Vector3>(settings.GetString(Name() + ".position", JsonText(_positionDefault)));
    auto rotation = FromJsonText<Engine::Quaternion>(
        settings.GetString(Name() + ".rotation", JsonText(_rotationDefault)));
    auto scale = FromJsonText<Engine::Vector3>(
        settings.GetString(Name() + ".localScale", JsonText(_localScaleDefault)));
    held->SetPosition(position);
    held->SetRotation(rotation);
    held->SetLocalScale(scale);
    SavableVariable::LoadValue();
}

}  // namespace GameCore
