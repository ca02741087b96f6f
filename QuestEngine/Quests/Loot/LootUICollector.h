#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "GameCore/Services/Pool/PoolObject.h"
#include "QuestEngine/Quests/Loot/Loot.h"

namespace QuestEngine {

/// Flies one icon per item of a picked-up loot kind to its counter, each `delayStep` after the last.
class LootUICollector : public Engine::Component {
public:
    static void Describe(Engine::Type<LootUICollector>& type);

    void OnLootPickuped(Loot* loot);

    glm::vec2 startSizeDelta() const { return glm::vec2(1) * _startSize; }
    glm::vec2 endSizeDelta() const { return glm::vec2(1) * _endSize; }

private:
    Engine::Ref<GameCore::PoolObject> _lootIconPoolObject;
    float _startSize = 128;
    float _endSize = 64;
    float delayStep = 0.5f;
    float durationTime = 1;
};

}  // namespace QuestEngine
