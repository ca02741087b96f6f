/*
 * Enters the player's health and damage, the refill button and the death popup in the engine's
 * type registry. The text names stand apart from the C++ names and keep the same spelling.
 */
#include "QuestEngine/World/Health/RegisterHealthTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Health/PlayerDamageController.h"
#include "QuestEngine/World/Health/PlyaerHealth.h"
#include "QuestEngine/World/Health/RefillStat.h"
#include "QuestEngine/World/Health/YouDiedPopup.h"

namespace QuestEngine {

void RegisterHealthTypes() {
    using Engine::Register;
    Register<PlyaerHealth>("QuestEngine.PlyaerHealth");
    Register<PlayerDamageController>("QuestEngine.PlayerDamageController");
    Register<RefillStat>("QuestEngine.RefillStat");
    Register<YouDiedPopup>("QuestEngine.YouDiedPopup");
}

}  // namespace QuestEngine
