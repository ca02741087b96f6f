/*
 * Moves triggered loot toward this component's position frame by frame. OnLootTriggererd fills the
 * list, and EveryFrame drops entries that have arrived or gone. Loot whose UseMagnite is off stays
 * listed and starts moving once it is turned on.
 */
#include "QuestEngine/Quests/Loot/LootMagnit.h"

#include <algorithm>

#include <glm/glm.hpp>

#include "Engine/Runtime/Time.h"

namespace QuestEngine {

void MaginitableObject::Describe(Engine::Type<MaginitableObject>& type) {
    type.Field("_useMagnite", &MaginitableObject::_useMagnite)
        .Property("UseMagnite", &MaginitableObject::UseMagnite, &MaginitableObject::SetUseMagnite);
}

void LootMagnit::Describe(Engine::Type<LootMagnit>& type) {
    type.Field("stopDistance", &LootMagnit::stopDistance)
        .Field("speed", &LootMagnit::speed)
        .Operation("OnLootTriggererd", &LootMagnit::OnLootTriggererd);
}

// Loot without the marker counts as gone and is dropped at the next frame.
void LootMagnit::OnLootTriggererd(Engine::Entity* lootEntity) {
    loots.emplace_back(lootEntity ? lootEntity->GetComponent<MaginitableObject>() : nullptr);
}

void LootMagnit::EveryFrame() {
    const glm::vec3 here = GetTransform().Position();
    for (const auto& loot : loots) {
        if (!loot) {
            moveComletedObjects.push_back(loot);
            continue;
        }
        Engine::Transform& transform = loot->GetTransform();
        const glm::vec3 offset = here - transform.Position();
        const float distance = glm::length(offset);
        if (distance <= stopDistance) {
            // Finished entries are only noted here, because erasing from loots inside this loop
            // would invalidate its iterators.
            moveComletedObjects.push_back(loot);
        } else if (loot->UseMagnite()) {
            // Speed 10 and a frame of 0.02 s give a step of 0.2. At distance 0.15 the step is cut
            // to 0.15, so the loot lands on the magnet and does not overshoot.
            const float step = std::min(speed * Engine::Time::DeltaTime(), distance);
            transform.SetPosition(transform.Position() + offset / distance * step);
        }
    }
    for (const auto& done : moveComletedObjects) {
        auto it = std::find(loots.begin(), loots.end(), done);
        if (it != loots.end()) loots.erase(it);
    }
    moveComletedObjects.clear();
}

}  // namespace QuestEngine
