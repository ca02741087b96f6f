/*
 * Enters the selector types in the engine's type registry under fixed text names. The pair types
 * come first, then the asset base, then the selectors whose `datas` lists hold those pairs.
 */
#include "GameCore/Foundation/Selectors/RegisterSelectorTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Selectors/Selectors.h"
#include "GameCore/Foundation/Selectors/StringStringSelector.h"
#include "GameCore/Foundation/Selectors/StringWiredEventSelector.h"
#include "GameCore/Foundation/Selectors/Vector2ActionSelector.h"

namespace GameCore {

void RegisterSelectorTypes() {
    Engine::Register<StringStringSelector::StringStringTypeData>("GameCore.StringStringTypeData");
    Engine::Register<StringWiredEventSelector::StringWiredEventTypeData>("GameCore.StringWiredEventTypeData");
    Engine::Register<Vector2ActionSelector::Vector2WiredEventTypeData>("GameCore.Vector2WiredEventTypeData");
    // Abstract, since its Enabled is pure; it is entered because the two asset selectors name it
    // as their base in Describe.
    Engine::Register<ASelectorAsset>("GameCore.ASelectorAsset");
    Engine::Register<StringStringSelector>("GameCore.StringStringSelector");
    Engine::Register<Vector2ActionSelector>("GameCore.Vector2ActionSelector");
    Engine::Register<StringWiredEventSelector>("GameCore.StringWiredEventSelector");
    Engine::Register<Selectors>("GameCore.Selectors");
    Engine::Register<EnumAsset>("GameCore.EnumAsset");
}

}  // namespace GameCore
