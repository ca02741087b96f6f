#include "Apps/Common/RegisterTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Foundation/Sets/RegisterSetTypes.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        GameCore::RegisterSetTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
