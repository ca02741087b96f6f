#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Flow/Routine.h"
#include "GameCore/Services/Pool/PoolObject.h"

namespace QuestEngine {

/// Refills its spawn points with pooled loot at a fixed pace, but only once every point is empty.
class LootSpawner : public Engine::Component {
public:
    static void Describe(Engine::Type<LootSpawner>& type);

    void StartSpawning();
    void StopSpawning();
    void Disabled() override { StopSpawning(); }

private:
    Engine::Routine Spawn();
    void Refill();

    float _timeSpawn = 0;
    Engine::Ref<GameCore::PoolObject> _lootTemplate;
    std::vector<Engine::Ref<Engine::Transform>> _spawnPoints;
    Engine::RoutineHandle _timer;
};

}  // namespace QuestEngine
