#include "QuestEngine/World/Damage/RegisterDamageTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/World/Damage/AttackCheck.h"
#include "QuestEngine/World/Damage/DamageEvents.h"

namespace QuestEngine {

void RegisterDamageTypes() {
    using Engine::Register;
    Register<DamageSystem::DamageValues>("DamageSystem.DamageValues");
    Register<DamageSystem::GameEventDamageValues>("DamageSystem.GameEventDamageValues");
    Register<DamageSystem::GameEventListenerDamageValues>("DamageSystem.GameEventListenerDamageValues");
    Register<Faction>("QuestEngine.Faction");
    Register<FactionChecker>("QuestEngine.FactionChecker");
    Register<CanAttackResolver>("QuestEngine.CanAttackResolver");
}

}  // namespace QuestEngine
