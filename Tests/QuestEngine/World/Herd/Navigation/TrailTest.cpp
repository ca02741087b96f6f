/*
 * Builds the field on which the trail tests run and tells whether a marker is in use. OpenField
 * writes the heart template and the trail's assets before opening the scene that refers to them.
 * AddAnimal then fills the set of targets, so it must come after OpenField.
 */
#include "Tests/QuestEngine/World/Herd/Navigation/TrailTest.h"

#include <algorithm>

#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"

namespace Tests {

void TrailTest::OpenField(Engine::Vector3 player, const std::string& more) {
    // The agent's speed of 4 sets the times in the tests: a walk of 20 m takes 5 s.
    Write("Templates/Heart.yaml", R"(
entity:
  name: Heart
  components:
    - SpawnedObject: {_pool: $Data/Trail/Pool}
    - NavMeshAgent: {speed: 4}
    - AllyNavigationMover: {_player: $Data/Trail/Player}
)");
    Write("Data/Trail.yaml", R"(
assets:
  Pool:
    PoolVariable: {}
  Settings:
    PoolSettingsData:
      Settings:
        - {Key: AllyNavigationHearts, Template: $Templates/Heart}
  Player:
    TransformVariable: {}
  Free:
    TransformRuntimeSet: {}
)");
    // The terrain starts at -30 and has 30 cells of 2 m, so it reaches +30 on both axes.
    Open(R"(
entities:
  - name: Navigation
    components:
      - NavMeshSurface: {cellSize: 0.5, tileSize: 32}
  - name: Ground
    position: [-30, 0, -30]
    components:
      - Terrain: {gridSize: 30, cellSize: 2}
  - name: Pool
    components:
      - GameCore.Pool: {data: $Data/Trail/Settings}
      - PoolVariableSetter: {variable: $Data/Trail/Pool}
  - name: Player
    position: [)" +
         std::to_string(player.x) + ", " + std::to_string(player.y) + ", " + std::to_string(player.z) + R"(]
    components:
      - GameCore.TransformVariableSetter: {variable: $Data/Trail/Player}
  - name: Anchor
  - name: Trail
    components:
      - AllyPathNavigation:
          _targetAnchor: /Anchor
          _pool: $Data/Trail/Pool
          _targets: $Data/Trail/Free
          _player: /Player
)" + more);
}

Engine::Entity& TrailTest::AddAnimal(const std::string& name, Engine::Vector3 position) {
    Engine::Entity& animal = Engine().ActiveScene().CreateEntity(name);
    animal.GetTransform().SetPosition(position);
    // The set holds a pointer to the transform, and joining it is what makes the animal a target.
    Asset<GameCore::TransformRuntimeSet>("Data/Trail/Free").Add(&animal.GetTransform());
    return animal;
}

bool TrailTest::IsOut(GameCore::SpawnedObject& marker) {
    // The lookup needs a queue under this key already, as at() doesn't create one.
    const auto& idle = ThePool().PoolDict().at(QuestEngine::AllyPathNavigation::NavigatorKey);
    return marker.GetEntity().ActiveSelf() &&
           std::find(idle.begin(), idle.end(), Engine::Ref<GameCore::SpawnedObject>(&marker)) == idle.end();
}

}  // namespace Tests
