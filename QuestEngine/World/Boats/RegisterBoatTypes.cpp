/*
 * Registers the four boat components, each under its class name prefixed with "QuestEngine.",
 * which is the one place in this folder where these names are tied to the classes.
 */
#include "QuestEngine/World/Boats/RegisterBoatTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Boats/Boat.h"
#include "QuestEngine/World/Boats/FamallyPivotsManager.h"
#include "QuestEngine/World/Boats/HarborShipsManager.h"

namespace QuestEngine {

void RegisterBoatTypes() {
    using Engine::Register;
    Register<HarborShipsManager>("QuestEngine.HarborShipsManager");
    Register<Boat>("QuestEngine.Boat");
    Register<BoatTrigger>("QuestEngine.BoatTrigger");
    Register<FamallyPivotsManager>("QuestEngine.FamallyPivotsManager");
}

}  // namespace QuestEngine
