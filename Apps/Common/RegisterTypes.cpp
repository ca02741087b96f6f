#include "Apps/Common/RegisterTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"
#include "GameCore/Services/Conditions/RegisterConditionTypes.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        GameCore::RegisterVariableTypes();
        GameCore::RegisterConditionTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
