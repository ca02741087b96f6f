/*
 * Runs a timed loop that refills the spawn points from a pool. StartSpawning begins the loop, and
 * StopSpawning or disabling the component ends it.
 */
#include "QuestEngine/Quests/Loot/LootSpawner.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Wait.h"

namespace QuestEngine {

void LootSpawner::Describe(Engine::Type<LootSpawner>& type) {
    type.Field("_timeSpawn", &LootSpawner::_timeSpawn)
        .Field("_lootTemplate", &LootSpawner::_lootTemplate)
        .Field("_spawnPoints", &LootSpawner::_spawnPoints)
        .Operation("StartSpawning", &LootSpawner::StartSpawning)
        .Operation("StopSpawning", &LootSpawner::StopSpawning);
}

void LootSpawner::StartSpawning() {
    // Ends an earlier loop, so that two never refill side by side.
    StopRoutine(_timer);
    _timer = StartRoutine(Spawn());
}

void LootSpawner::StopSpawning() {
    StopRoutine(_timer);
    _timer = {};
}

Engine::Routine LootSpawner::Spawn() {
    while (true) {
        // The wait comes first, so the first loot appears only after _timeSpawn seconds.
        co_await Engine::Seconds(_timeSpawn);
        Refill();
    }
}

void LootSpawner::Refill() {
    const bool allEmpty = std::all_of(_spawnPoints.begin(), _spawnPoints.end(), [](const auto& point) {
        // An unset point counts as empty and does not hold up the others. With three points and
        // one still occupied, nothing is refilled.
        return !point || point->GetEntity().Children().empty();
    });
    if (!allEmpty || !_lootTemplate) return;
    for (const auto& point : _spawnPoints) {
        if (!point) continue;
        if (Engine::Entity* loot = _lootTemplate->Pop(point.Get()))
            loot->GetTransform().SetLocalPosition(glm::vec3(0));
    }
}

}  // namespace QuestEngine
