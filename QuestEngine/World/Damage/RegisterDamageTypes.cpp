/*
 * Registers the hit record; its registered name leaves out the outer QuestEngine namespace.
 */
#include "QuestEngine/World/Damage/RegisterDamageTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Damage/DamageValues.h"

namespace QuestEngine {

void RegisterDamageTypes() {
    Engine::Register<DamageSystem::DamageValues>("DamageSystem.DamageValues");
}

}  // namespace QuestEngine
