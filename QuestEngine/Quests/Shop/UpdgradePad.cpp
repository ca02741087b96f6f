/*
 * Draws a stat's level as slots, price and button, and forwards upgrade presses. Upgrade changes
 * nothing on the pad; the display catches up when OnStatUpgraded arrives for the same stat, or
 * when the pad is next enabled.
 */
#include "QuestEngine/Quests/Shop/UpdgradePad.h"

#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: UpdgradeSlot's property Active; UpdgradePad.UpdateValues, Upgrade,
// OnStatUpgraded(stat) and ValidateSlots.
void UpdgradeSlot::Describe(Engine::Type<UpdgradeSlot>& type) {
    type.Field("_fill", &UpdgradeSlot::_fill)
        .Property("Active", &UpdgradeSlot::Active, &UpdgradeSlot::SetActive);
}

bool UpdgradeSlot::Active() const {
    return _fill->ActiveSelf();
}

void UpdgradeSlot::SetActive(bool active) {
    _fill->SetActive(active);
}

void UpdgradePad::Describe(Engine::Type<UpdgradePad>& type) {
    type.Field("_stat", &UpdgradePad::_stat)
        .Field("_priceText", &UpdgradePad::_priceText)
        .Field("_buttonEntity", &UpdgradePad::_buttonEntity)
        .Field("_onUpgradeStat", &UpdgradePad::_onUpgradeStat)
        .Field("slots", &UpdgradePad::slots)
        .Operation("UpdateValues", &UpdgradePad::UpdateValues)
        .Operation("Upgrade", &UpdgradePad::Upgrade)
        .Operation("OnStatUpgraded", &UpdgradePad::OnStatUpgraded)
        .Operation("ValidateSlots", &UpdgradePad::ValidateSlots);
}

void UpdgradePad::UpdateValues() {
    const StatType& stat = GameCore::Checked(_stat.Get());
    const int level = stat.Level();
    // Level 2 with four slots fills indexes 0 and 1 and clears 2 and 3. The index is cast to int
    // so that the comparison with the level stays signed.
    for (std::size_t i = 0; i < slots.size(); ++i)
        slots[i]->SetActive(static_cast<int>(i) < level);
    const bool atTop = stat.FullUpgraded();
    // The price is asked for only below the top level.
    _priceText->SetText(atTop ? std::string("MAX") : Engine::Format("{0}", stat.UpgradePrice()));
    _buttonEntity->SetActive(!atTop);
}

void UpdgradePad::Upgrade() {
    _onUpgradeStat.Invoke(_stat.Get());
}

void UpdgradePad::OnStatUpgraded(StatType* stat) {
    if (stat && stat == _stat.Get()) UpdateValues();
}

void UpdgradePad::ValidateSlots() {
    std::vector<UpdgradeSlot*> found;
    for (const auto& child : GetEntity().Children())
        if (!child->IsDestroyed()) child->GetComponentsInChildren(found);
    // Replaces the whole list, so running it again does not add the same slots twice.
    slots.assign(found.begin(), found.end());
}

}  // namespace QuestEngine
