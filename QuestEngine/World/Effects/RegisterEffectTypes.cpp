/*
 * Enters the teleports, the day and night light and the water tile generator in the engine's type
 * registry. Each is paired with its text name, which does not follow a renamed class by itself.
 */
#include "QuestEngine/World/Effects/RegisterEffectTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Effects/DayNigthLigthController.h"
#include "QuestEngine/World/Effects/Teleports.h"
#include "QuestEngine/World/Effects/WaterTilesGenerator.h"

namespace QuestEngine {

void RegisterEffectTypes() {
    using Engine::Register;
    Register<TeleportHomeController>("QuestEngine.TeleportHomeController");
    Register<TeleportAppleTreeOfferPopup>("QuestEngine.TeleportAppleTreeOfferPopup");
    Register<DayNigthLigthController>("QuestEngine.DayNigthLigthController");
    Register<WaterTilesGenerator>("QuestEngine.WaterTilesGenerator");
}

}  // namespace QuestEngine
