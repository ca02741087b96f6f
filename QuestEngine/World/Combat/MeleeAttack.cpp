/*
 * Deals one blow to a list of entities that callers keep up to date through AddTarget and
 * RemoveTarget. MakeAttack walks the list and passes each live entity to Hit, which fills a damage
 * record, hands it to the entity's IDamagable and then fires _onAttack. Woken has to run first,
 * since it looks up the resolver and the damager that Hit reads.
 */
#include "QuestEngine/World/Combat/MeleeAttack.h"

#include <algorithm>

#include "Engine/Animals/Animal.h"

namespace QuestEngine {

// Data may call: AddTarget(entity), RemoveTarget(entity), MakeAttack().
void MeleeAttack::Describe(Engine::Type<MeleeAttack>& type) {
    type.Field("_targets", &MeleeAttack::_targets)
        .Field("_damage", &MeleeAttack::_damage)
        .Field("_onAttack", &MeleeAttack::_onAttack)
        .Operation("AddTarget", &MeleeAttack::AddTarget)
        .Operation("RemoveTarget", &MeleeAttack::RemoveTarget)
        .Operation("MakeAttack", &MeleeAttack::MakeAttack);
}

// Without a resolver Hit allows every target; without an animal above, the records carry a null
// damager.
void MeleeAttack::Woken() {
    _attackReloclver = GetEntity().GetComponent<ICanAttackResolver>();
    Engine::Animal* animal = GetEntity().GetComponentInParent<Engine::Animal>();
    _damager = animal ? &animal->GetEntity() : nullptr;
}

void MeleeAttack::AddTarget(Engine::Entity* target) {
    _targets.emplace_back(target);
}

void MeleeAttack::RemoveTarget(Engine::Entity* target) {
    auto found = std::find(_targets.begin(), _targets.end(), Engine::Ref<Engine::Entity>(target));
    if (found != _targets.end()) _targets.erase(found);
}

void MeleeAttack::MakeAttack() {
    // Going backwards, an erase at i shifts only entries already visited, and the unsigned
    // countdown ends cleanly on an empty list.
    for (size_t i = _targets.size(); i-- > 0;) {
        // A handler of an earlier hit may have shortened the list.
        if (i >= _targets.size()) continue;
        if (Engine::Entity* target = _targets[i].Get()) {
            Hit(*target);
        } else {
            _targets.erase(_targets.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

void MeleeAttack::Hit(Engine::Entity& target) {
    const bool allowed = !_attackReloclver || _attackReloclver->CanAttack(&target);
    auto record = std::make_shared<DamageSystem::DamageValues>();
    record->SetAmount(_damage.Value());
    record->SetDamager(_damager.Get());
    record->SetTarget(&target);
    _damageValues = record;
    if (!allowed) return;
    auto* receiver = target.GetComponent<DamageSystem::IDamagable>();
    if (!receiver) return;
    // The receiver gets the damage before _onAttack fires, so listeners run after the hit was
    // handed over.
    receiver->GetDamage(record.get());
    _onAttack.Invoke(record.get());
}

}  // namespace QuestEngine
