/*
 * Upgrades a stat when the purchase on the same entity raises its bought event.
 */
#include "QuestEngine/Quests/Shop/UpgradeStatInterier.h"

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: OnBougth (wired to the purchase's bought event).
void UpgradeStatInterier::Describe(Engine::Type<UpgradeStatInterier>& type) {
    type.Field("_stat", &UpgradeStatInterier::_stat)
        .Field("_buyable", &UpgradeStatInterier::_buyable)
        .Operation("OnBougth", &UpgradeStatInterier::OnBougth);
}

void UpgradeStatInterier::Woken() {
    _buyable = GetEntity().GetComponent<Buyable>();
}

void UpgradeStatInterier::OnBougth() {
    if (!_buyable) _buyable = GetEntity().GetComponent<Buyable>();
    // During the purchase the flag is still unset, so the stat goes up; in a later run's replay it
    // reads as bought and nothing happens.
    if (_buyable && !_buyable->Bought()) GameCore::Checked(_stat.Get()).Upgrade();
}

}  // namespace QuestEngine
