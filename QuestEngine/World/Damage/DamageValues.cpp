/*
 * Makes a hit's amount and its two entities readable and writable by name, through the accessors
 * and not the fields.
 */
#include "QuestEngine/World/Damage/DamageValues.h"

namespace QuestEngine::DamageSystem {

void DamageValues::Describe(Engine::Type<DamageValues>& type) {
    using Self = DamageValues;
    type.Property("Amount", &Self::Amount, &Self::SetAmount)
        .Property("Damager", &Self::Damager, &Self::SetDamager)
        .Property("Target", &Self::Target, &Self::SetTarget);
}

}  // namespace QuestEngine::DamageSystem
