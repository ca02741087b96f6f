#include "Apps/Common/RegisterTypes.h"

#include "Engine/Types/Register.h"

namespace AlpacaGame {

void RegisterAllTypes() {
    static const bool done = [] {
        Engine::RegisterEngineTypes();
        return true;
    }();
    (void)done;
}

}  // namespace AlpacaGame
