/*
 * Sends an icon from a picked-up loot towards the place in the UI that shows the item.
 * OnLootPickuped borrows icons from the pool, dresses them like their targets and hands the flight
 * to a tween. The tween's completion puts the icon back, so the work outlives the call that began
 * it.
 */
#include "QuestEngine/Quests/Loot/LootUICollector.h"

#include "Engine/Flow/Tween.h"
#include "Engine/UI/Graphic.h"
#include "QuestEngine/Quests/Loot/LootIcon.h"

namespace QuestEngine {

void LootUICollector::Describe(Engine::Type<LootUICollector>& type) {
    type.Field("_lootIconPoolObject", &LootUICollector::_lootIconPoolObject)
        .Field("_startSize", &LootUICollector::_startSize)
        .Field("_endSize", &LootUICollector::_endSize)
        .Field("delayStep", &LootUICollector::delayStep)
        .Field("durationTime", &LootUICollector::durationTime)
        .Operation("OnLootPickuped", &LootUICollector::OnLootPickuped);
}

void LootUICollector::OnLootPickuped(Loot* loot) {
    if (!loot || !_lootIconPoolObject) return;
    float delay = 0;
    for (const ItemInfo& item : loot->ItemsInfo()) {
        LootIcon* icon = _lootIconPoolObject->Pop<LootIcon>(&GetTransform());
        if (!icon) continue;
        Engine::RectTransform* target = item.MoveUITarget();
        Engine::UIImage* targetImage = target ? target->GetEntity().GetComponent<Engine::UIImage>() : nullptr;
        icon->Init(targetImage ? targetImage->GetSprite() : item.IconSprite(), 1);
        auto* rect = icon->GetEntity().GetComponent<Engine::RectTransform>();
        if (rect && targetImage) rect->SetSizeDelta(target->SizeDelta());
        if (rect) rect->SetAnchoredPosition({0, 0});
        // Handles, not raw pointers: the completion runs after this method has returned, when the
        // icon or the pool may be gone, and then nothing is pushed.
        Engine::Ref<Engine::Entity> entity = &icon->GetEntity();
        Engine::Ref<GameCore::PoolObject> pool = _lootIconPoolObject;
        // Read once, so a target that moves later is not followed. Without a target the icon stays
        // in place for durationTime and still returns to the pool.
        const glm::vec3 to = target ? target->GetTransform().Position() : icon->GetTransform().Position();
        Engine::Tweens::NewSequence()
            .Append(Engine::Tweens::Move(icon->GetTransform(), to, durationTime))
            .SetDelay(delay)
            .OnComplete([entity, pool] {
                if (entity && pool) pool->Push(entity.Get());
            });
        // With the default step of 0.5 the icons wait 0, 0.5 and 1 second; an item that got no
        // icon uses up no step.
        delay += delayStep;
    }
}

}  // namespace QuestEngine
