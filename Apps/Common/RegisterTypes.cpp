#include "Apps/Common/RegisterTypes.h"

#include "Engine/Input/Input.h"
#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Debug/RegisterDebugTypes.h"
#include "GameCore/Foundation/Events/RegisterEventTypes.h"
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"
#include "GameCore/Services/Conditions/RegisterConditionTypes.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        Engine::RegisterInputTypes();
        GameCore::RegisterVariableTypes();
        GameCore::RegisterDebugTypes();
        GameCore::RegisterEventTypes();
        GameCore::RegisterConditionTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
