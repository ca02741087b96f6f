/*
 * Makes "Attack" callable by name on two components: one raises its onAttack event, the other does
 * nothing with the call.
 */
#include "QuestEngine/World/Combat/AttackAnimationEvents.h"

void AnimationToAttackProvider::Describe(Engine::Type<AnimationToAttackProvider>& type) {
    type.Field("onAttack", &AnimationToAttackProvider::onAttack)
        .Operation("Attack", &AnimationToAttackProvider::Attack);
}

void DummyAttacAnimationEvent::Describe(Engine::Type<DummyAttacAnimationEvent>& type) {
    type.Operation("Attack", &DummyAttacAnimationEvent::Attack);
}
