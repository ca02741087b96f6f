#pragma once
#include <memory>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/World/Combat/TargetCollector.h"
#include "QuestEngine/World/Damage/AttackCheck.h"
#include "QuestEngine/World/Damage/DamageEvents.h"

namespace QuestEngine {

/// Keeps every target in reach and hits them all at each attack, those its entity's resolver allows.
/// The hits are dealt in the name of the animal it sits on.
class MeleeAttack : public Engine::Component, public ITargetCollector {
public:
    static void Describe(Engine::Type<MeleeAttack>& type);

    void Woken() override;
    void Destroyed() override { _targets.clear(); }

    /// Appends, duplicates included: a target entered twice is hit twice.
    void AddTarget(Engine::Entity* target) override;
    /// Removes the first occurrence.
    void RemoveTarget(Engine::Entity* target) override;
    /// Hits the targets from the last to the first, dropping those destroyed.
    void MakeAttack();

    const std::vector<Engine::Ref<Engine::Entity>>& Targets() const { return _targets; }
    /// The record made for the last target, also when it could not be hit.
    const DamageSystem::DamageValues& GetDamageValues() const { return *_damageValues; }

private:
    void Hit(Engine::Entity& target);

    std::vector<Engine::Ref<Engine::Entity>> _targets;
    GameCore::IntReference _damage{10};
    DamageSystem::DamageEvent _onAttack;
    Engine::Ref<ICanAttackResolver> _attackReloclver;
    // Shared so that a hit handed to the receivers stays whole when a handler attacks again.
    std::shared_ptr<DamageSystem::DamageValues> _damageValues =
        std::make_shared<DamageSystem::DamageValues>();
    Engine::Ref<Engine::Entity> _damager;
};

}  // namespace QuestEngine
