/*
 * Adds an authoring operation to the rectangle setter that makes a variable at run time, registers
 * it with the run's assets, links it to the setter and asks for an asset file.
 */
#include "GameCore/Foundation/Variables/RectTransformVariable.h"

#include <memory>
#include <string>

#include "Engine/Core/Scene.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace GameCore {

void RectTransformVariableSetter::Describe(Engine::Type<RectTransformVariableSetter>& type) {
    DescribeSetter(type);
    type.Operation("CreateVariableInstance", &RectTransformVariableSetter::CreateVariableInstance);
}

void RectTransformVariableSetter::CreateVariableInstance() {
    std::string name;
    for (char c : GetEntity().Name()) {
        // Keeps ASCII letters and spaces only: an entity "Coin_2 Bar" gives "Coin
        // BarRectTransform", and a name without any gives plain "RectTransform".
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == ' ') name += c;
    }
    name += "RectTransform";
    Engine::Runtime& runtime = Engine::Runtime::Current();
    const std::string folder =
        "Assets/GameCore/Data/VariableSetter/RectTransform/" + runtime.ActiveScene().Name() + "/";
    auto made = std::make_unique<RectTransformVariable>();
    // Taken before the move below empties `made`; the later lines reach the variable through it.
    RectTransformVariable& created = *made;
    created.SetName(name);
    // The run's assets own it, under a path that its id keeps apart from an earlier one's.
    runtime.Assets().Add(std::move(made), folder + name + std::to_string(created.InstanceId()));
    variable = &created;
    EngineExtensions::CreateAsset(created, folder + name + ".asset");
}

}  // namespace GameCore
