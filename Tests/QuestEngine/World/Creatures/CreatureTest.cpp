/*
 * Builds the world that creature tests play in, as YAML text handed to the base fixture. OpenField
 * writes the creature template before it opens the scene, because the entries that Creature
 * produces refer to that template by path. The remaining helpers read results back from the
 * running scene: the player's health and distances over the ground.
 */
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"

#include <glm/glm.hpp>

#include "QuestEngine/World/Creatures/CreatureAISets.h"

namespace Tests {

namespace {
std::string Vector(Engine::Vector3 v) {
    return "[" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + "]";
}
}  // namespace

void CreatureTest::OpenField(const std::string& more, const std::string& body, bool saved) {
    Write("Templates/Creature.yaml", R"(
entity:
  name: Creature
  components:
    - CapsuleCollider: {radius: 0.4, height: 1.2, center: [0, 0.6, 0]}
    - Rigidbody: {isKinematic: true}
    - NavMeshAgent: {speed: 3.5, radius: 0.4}
    - ColliderRadiusDetector: {}
    - CreatureAIInitializer: {}
    - CreatureAIDetection: {}
    - CreatureAIEventsManager: {}
    - CreatureAIBehaviors: {}
    - CreatureAISystem: {}
)" + body);
    // A terrain reaches gridSize * cellSize from its position: Ground covers -30 to 30 and Far 95
    // to 105, which leaves 65 m without ground between them. `more` continues the entity list, so
    // its items need the same two-space indentation.
    Open(R"(
entities:
  - name: Managers
    components:
      - TickebleManager: {}
      - FixedTickebleManager: {}
  - name: Navigation
    components:
      - NavMeshSurface: {cellSize: 0.5, tileSize: 32}
  - name: Ground
    position: [-30, 0, -30]
    components:
      - Terrain: {gridSize: 30, cellSize: 2}
  - name: Far
    position: [95, 0, 95]
    components:
      - Terrain: {gridSize: 5, cellSize: 2}
  - name: Player
    tag: Player
    components:
      - CapsuleCollider: {radius: 0.4, height: 1.6, center: [0, 0.8, 0]}
      - Rigidbody: {isKinematic: true}
      - CreatureAINonAIDamage: {Health: 1000}
)" + more,
         saved);
}

// Returns one item of the scene's entity list, ending in a newline, so results can be joined and
// passed as `more`. Empty settings give an empty override map.
std::string CreatureTest::Creature(const std::string& name, Engine::Vector3 position,
                                   const std::string& settings) {
    return "  - name: " + name + "\n    template: $Templates/Creature\n    position: " + Vector(position) +
           "\n    overrides:\n      \":CreatureAISystem\": {" + settings + "}\n";
}

int CreatureTest::PlayerHealth() {
    return Get<CreatureAI::CreatureAINonAIDamage>("/Player").Health();
}

// Height is left out: (0, 0, 0) and (3, 9, 4) are 5 apart.
float CreatureTest::Distance(const Engine::Entity& a, const Engine::Entity& b) {
    const glm::vec3 offset = a.GetTransform().Position() - b.GetTransform().Position();
    return glm::length(glm::vec2(offset.x, offset.z));
}

}  // namespace Tests
