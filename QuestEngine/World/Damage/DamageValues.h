#pragma once
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace QuestEngine::DamageSystem {

/// One hit: how hard, who hit and whom. Created empty; either entity may be missing.
class DamageValues {
public:
    static void Describe(Engine::Type<DamageValues>& type);

    int Amount() const { return _amount; }
    void SetAmount(int amount) { _amount = amount; }
    Engine::Entity* Damager() const { return _damager.Get(); }
    void SetDamager(Engine::Entity* damager) { _damager = damager; }
    Engine::Entity* Target() const { return _target.Get(); }
    void SetTarget(Engine::Entity* target) { _target = target; }

private:
    int _amount = 0;
    Engine::Ref<Engine::Entity> _damager;
    Engine::Ref<Engine::Entity> _target;
};

/// Whatever can be hurt. The hit is valid for the call.
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void GetDamage(DamageValues* damageTaken) = 0;
};

}  // namespace QuestEngine::DamageSystem
