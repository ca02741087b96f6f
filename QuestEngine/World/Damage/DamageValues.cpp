#include "QuestEngine/World/Damage/DamageValues.h"

#include "QuestEngine/World/Damage/DamageEvents.h"

namespace QuestEngine::DamageSystem {

void DamageValues::Describe(Engine::Type<DamageValues>& type) {
    using Self = DamageValues;
    type.Property("Amount", &Self::Amount, &Self::SetAmount)
        .Property("Damager", &Self::Damager, &Self::SetDamager)
        .Property("Target", &Self::Target, &Self::SetTarget);
}

std::string PayloadText(const DamageValues*) {
    return "DamageSystem.DamageValues";
}

}  // namespace QuestEngine::DamageSystem
