#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"

namespace GameCore {

/// Puts its entity's transform into a variable while enabled and empties it when disabled (the
/// full write: notifies, and a savable variable stores the pose at once). Of two setters on one
/// variable the last enabled wins and the first disabled empties it.
class TransformVariableSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<TransformVariableSetter>& type);

    void Enabled() override { variable->SetValue(&GetTransform()); }
    void Disabled() override { variable->SetValue(nullptr); }

    /// Authoring: a new entity "Point_N" at this one's world pose.
    void SetPointByPosition();
    /// Authoring: logs the JSON of the world position, world rotation and local scale.
    void ToJson();

private:
    Engine::Ref<TransformVariable> variable;
    int i = 1;  // the number of the next point
};

}  // namespace GameCore
