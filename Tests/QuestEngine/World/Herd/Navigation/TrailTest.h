#pragma once
#include <string>

#include "Engine/Core/Entity.h"
#include "GameCore/Services/Pool/Pool.h"
#include "QuestEngine/World/Herd/Navigation/AllyNavigationMover.h"
#include "QuestEngine/World/Herd/Navigation/AllyPathNavigation.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {

/// A flat field 60 m square around the origin with a navigation mesh, the pool of hearts (agents of
/// speed 4), a player at `player` looking along +z, a trail on /Trail that leads to the set
/// $Data/Trail/Free and an anchor at /Anchor. `more` is appended to the scene's entities; animals
/// join the set through AddAnimal.
class TrailTest : public WorldTest {
protected:
    void OpenField(Engine::Vector3 player, const std::string& more = "");
    Engine::Entity& AddAnimal(const std::string& name, Engine::Vector3 position);

    QuestEngine::AllyPathNavigation& Trail() { return Get<QuestEngine::AllyPathNavigation>("/Trail"); }
    GameCore::Pool& ThePool() { return Get<GameCore::Pool>("/Pool"); }
    Engine::Entity& Hearts() { return At("/Pool/AllyNavigationHearts"); }
    static QuestEngine::AllyNavigationMover& Mover(GameCore::SpawnedObject& marker) {
        return *marker.GetEntity().GetComponent<QuestEngine::AllyNavigationMover>();
    }
    /// Handed out: active and in no idle queue.
    bool IsOut(GameCore::SpawnedObject& marker);
    /// Runs the frames of so many seconds of play.
    void Play(float seconds) { Frames(static_cast<int>(seconds * 60 + 0.5f)); }
};

}  // namespace Tests
