#include "Apps/Common/RegisterTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Variables/RegisterVariableTypes.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        GameCore::RegisterVariableTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
