#include "Apps/Common/RegisterTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Selectors/RegisterSelectorTypes.h"
#include "GameCore/Foundation/Sets/RegisterSetTypes.h"
#include "GameCore/Foundation/Transforms/RegisterTransformTypes.h"
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        GameCore::RegisterVariableTypes();
        GameCore::RegisterSetTypes();
        GameCore::RegisterTransformTypes();
        GameCore::RegisterSelectorTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
