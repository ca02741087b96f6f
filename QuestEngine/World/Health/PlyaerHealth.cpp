/*
 * Turns hits into a lower health stat and two events, and guards them with a dead flag. Real hits,
 * the kill and the test hit all pass through the same method, so they raise the same events and
 * are all ignored once dead.
 */
#include "QuestEngine/World/Health/PlyaerHealth.h"

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void PlyaerHealth::Describe(Engine::Type<PlyaerHealth>& type) {
    using Self = PlyaerHealth;
    type.Field("_healthStat", &Self::_healthStat)
        .Field("_onTakeDamage", &Self::_onTakeDamage)
        .Field("_onDead", &Self::_onDead)
        .Field("_isDead", &Self::_isDead)
        .Operation("GetDamage", &Self::GetDamage)
        .Operation("Respawn", &Self::Respawn)
        .Operation("Kill", &Self::Kill)
        .Operation("DamageTest", &Self::DamageTest)
        .Property("IsDead", &Self::IsDead);
}

void PlyaerHealth::GetDamage(DamageSystem::DamageValues* damageTaken) {
    if (_isDead) return;
    const int amount = GameCore::Checked(damageTaken).Amount();
    // Raised before the stat is lowered, so listeners still see the health from before this hit.
    _onTakeDamage.Invoke();
    const float before = _healthStat->Current_value();
    _healthStat->Decreace(amount);
    // Judged from the value read before the decrease: 10 health and a hit of 10 leave 0, which is
    // death.
    if (before - static_cast<float>(amount) <= 0) {
        // Set before the event, so that a listener that respawns the player at once is not
        // overruled afterwards.
        _isDead = true;
        _onDead.Invoke();
    }
}

void PlyaerHealth::Respawn() {
    _healthStat->Refresh();
    _isDead = false;
}

void PlyaerHealth::TakeHit(int amount) {
    DamageSystem::DamageValues hit;
    hit.SetAmount(amount);
    GetDamage(&hit);
}

void PlyaerHealth::Kill() {
    TakeHit(static_cast<int>(_healthStat->Max_value()));
}

void PlyaerHealth::DamageTest() {
    TakeHit(10);
}

}  // namespace QuestEngine
