/*
 * Describes a kind of loot with its icons and raises an event when it is picked up.
 */
#include "QuestEngine/Quests/Loot/Loot.h"

namespace QuestEngine {

void ItemInfo::Describe(Engine::Type<ItemInfo>& type) {
    type.Field("_moveUITarget", &ItemInfo::_moveUITarget).Field("_iconSprite", &ItemInfo::_iconSprite);
}

Engine::RectTransform* ItemInfo::MoveUITarget() const {
    // An unset variable and a variable holding nothing both give null.
    return _moveUITarget ? _moveUITarget->Value().Get() : nullptr;
}

void Loot::Describe(Engine::Type<Loot>& type) {
    type.Field("_itemsInfo", &Loot::_itemsInfo)
        .Field("_onPickuped", &Loot::_onPickuped)
        .Operation("OnLootPicuped", &Loot::OnLootPicuped);
}

void Loot::OnLootPicuped(Engine::Entity* /*lootPickuper*/) {
    // Passing itself lets one handler serve several kinds.
    _onPickuped.Invoke(this);
}

}  // namespace QuestEngine
