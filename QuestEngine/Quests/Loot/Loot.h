#pragma once
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Variables/RectTransformVariable.h"

namespace QuestEngine {

class Loot;
using WiredEventLoot = Engine::WiredEvent<Loot*>;

/// One icon a pick-up flies to the interface: its target and its picture.
struct ItemInfo {
    static void Describe(Engine::Type<ItemInfo>& type);

    /// The element the variable holds now, or null.
    Engine::RectTransform* MoveUITarget() const;
    Engine::Sprite* IconSprite() const { return _iconSprite.Get(); }

    Engine::Ref<GameCore::RectTransformVariable> _moveUITarget;
    Engine::Ref<Engine::Sprite> _iconSprite;
};

/// A kind of thing the player picks up; it announces its own pick-up.
class Loot : public Engine::Asset {
public:
    static void Describe(Engine::Type<Loot>& type);

    const std::vector<ItemInfo>& ItemsInfo() const { return _itemsInfo; }
    /// The picker is not used.
    void OnLootPicuped(Engine::Entity* lootPickuper);

private:
    std::vector<ItemInfo> _itemsInfo;
    WiredEventLoot _onPickuped;
};

}  // namespace QuestEngine
