/*
 * Describes the setter that binds its entity's transform to a variable, and implements two
 * authoring aids that read that transform without touching the variable.
 */
#include "GameCore/Foundation/Variables/TransformVariableSetter.h"

#include <string>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Variables/JsonText.h"

namespace GameCore {

void TransformVariableSetter::Describe(Engine::Type<TransformVariableSetter>& type) {
    type.Field("variable", &TransformVariableSetter::variable)
        .Operation("SetPointByPosition", &TransformVariableSetter::SetPointByPosition)
        .Operation("ToJson", &TransformVariableSetter::ToJson);
}

void TransformVariableSetter::SetPointByPosition() {
    Engine::Transform& own = GetTransform();
    // The number starts at 1 and rises per call, giving "Point_1", then "Point_2"; it is not a
    // described field.
    Engine::Entity& point = GetEntity().GetScene()->CreateEntity("Point_" + std::to_string(i));
    point.GetTransform().SetPosition(own.Position());
    point.GetTransform().SetRotation(own.Rotation());
    ++i;
}

void TransformVariableSetter::ToJson() {
    const Engine::Transform& own = GetTransform();
    // Uses the same JsonText form that TransformVariable stores, one log entry per part.
    Engine::Log::Info(JsonText(own.Position()));
    Engine::Log::Info(JsonText(own.Rotation()));
    Engine::Log::Info(JsonText(own.LocalScale()));
}

}  // namespace GameCore
