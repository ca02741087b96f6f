#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/World/Damage/DamageValues.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// The player's health: hits lower the health stat and are reported; the hit that uses it up reports
/// the death, once, and later hits are ignored until Respawn. Each scene starts at full health.
class PlyaerHealth : public Engine::Component, public DamageSystem::IDamagable {
public:
    static void Describe(Engine::Type<PlyaerHealth>& type);

    void Woken() override { Respawn(); }
    void GetDamage(DamageSystem::DamageValues* damageTaken) override;
    /// Full health, alive again.
    void Respawn();
    /// A hit of the whole maximum health.
    void Kill();
    /// A hit of 10.
    void DamageTest();
    bool IsDead() const { return _isDead; }

private:
    void TakeHit(int amount);

    Engine::Ref<StatType> _healthStat;
    GameCore::WiredEvent _onTakeDamage;
    GameCore::WiredEvent _onDead;
    bool _isDead = false;
};

}  // namespace QuestEngine
