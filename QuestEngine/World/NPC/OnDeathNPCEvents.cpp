/*
 * Passes the creature's attack event on to `_onAttack` through Relay, and offers two operations by
 * which data can raise `_onDeath` with this entity.
 */
#include "QuestEngine/World/NPC/OnDeathNPCEvents.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"

namespace QuestEngine {

// Data may call: OnDeath(), OnEndDeathAnimation().
void OnDeathNPCEvents::Describe(Engine::Type<OnDeathNPCEvents>& type) {
    type.Field("_onDeath", &OnDeathNPCEvents::_onDeath)
        .Field("_onAttack", &OnDeathNPCEvents::_onAttack)
        .Operation("OnDeath", &OnDeathNPCEvents::OnDeath)
        .Operation("OnEndDeathAnimation", &OnDeathNPCEvents::OnEndDeathAnimation);
}

void OnDeathNPCEvents::Woken() {
    _creatureAI = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
    _creatureAI->OnAttackEvent().AddListener(this, &OnDeathNPCEvents::Relay);
}

void OnDeathNPCEvents::Destroyed() {
    // The object and method must match those given in Woken for the listener to be found. An empty
    // reference means there is no event to leave.
    if (_creatureAI) _creatureAI->OnAttackEvent().RemoveListener(this, &OnDeathNPCEvents::Relay);
}

}  // namespace QuestEngine
