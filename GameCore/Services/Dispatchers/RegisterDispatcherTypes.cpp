/*
 * Registers the two dispatcher components with the engine's type registry, each under the name of
 * its class.
 */
#include "GameCore/Services/Dispatchers/RegisterDispatcherTypes.h"

#include "Engine/Types/Register.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"

namespace GameCore {

void RegisterDispatcherTypes() {
    Engine::Register<TickebleManager>("TickebleManager");
    Engine::Register<FixedTickebleManager>("FixedTickebleManager");
}

}  // namespace GameCore
