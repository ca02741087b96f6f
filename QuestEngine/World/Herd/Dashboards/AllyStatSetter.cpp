#include "QuestEngine/World/Herd/Dashboards/AllyStatSetter.h"

#include "Engine/Core/Entity.h"

namespace QuestEngine {

// What data may call: Init(record), UpdateHealth(), UpdateDamage(), OnUpgradeStat(stat) (the
// stat-upgraded events); read Data.

namespace {
constexpr int attackCount = 3;
}

void AllyStatSetter::Describe(Engine::Type<AllyStatSetter>& type) {
    using Self = AllyStatSetter;
    type.Field("_health", &Self::_health)
        .Field("_damage", &Self::_damage)
        .Operation("Init", &Self::Init)
        .Operation("UpdateHealth", &Self::UpdateHealth)
        .Operation("UpdateDamage", &Self::UpdateDamage)
        .Operation("OnUpgradeStat", &Self::OnUpgradeStat)
        .Property("Data", &Self::Data);
}

void AllyStatSetter::Woken() {
    _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
}

void AllyStatSetter::Enabled() {
    UpdateHealth();
    UpdateDamage();
}

// Again once every component has woken, in case the creature's own set-up came after the enabling.
void AllyStatSetter::FirstFrame() {
    UpdateHealth();
    UpdateDamage();
}

void AllyStatSetter::UpdateHealth() {
    const int health = static_cast<int>(_health->Max_value());
    _ai->SetCurrentHealth(health);
    _ai->SetStartingHealth(health);
}

void AllyStatSetter::UpdateDamage() {
    const int damage = _damage->Value();
    for (int attack = 0; attack < attackCount; ++attack)
        _ai->SetAttackDamage(attack, damage);
}

void AllyStatSetter::OnUpgradeStat(StatType* stat) {
    if (stat && stat == _health.Get()) UpdateHealth();
}

}  // namespace QuestEngine
