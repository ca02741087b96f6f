/*
 * Loads a whole scene from YAML and checks that its navigation mesh is baked by the time loading
 * returns, with scattered crates and a marked obstacle left out. The agent then gets its speed and
 * goal from the scene's start event in the first frame and walks there. Scene and template are
 * written before the engine starts, since loading reads them. The checks rely on order: mesh and
 * initial settings are looked at before the first frame, the walk after it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Entity.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

// The surface comes first, and the scattered boxes are made as their scatter wakes, after it.
const char* field = R"(
entities:
  - name: Navigation
    components:
      - NavMeshSurface: {agentRadius: 0.4, agentMaxSlope: 40, cellSize: 0.4, tileSize: 32}
  - name: Walker
    position: [-12, 0, -12]
    components:
      - NavMeshAgent: {speed: 2, stoppingDistance: 0.5, autoBraking: false, areaMask: 1}
  - name: Ground
    position: [-20, 0, -20]
    components:
      - Terrain: {gridSize: 20, cellSize: 2}
  - name: Crates
    components:
      - TerrainScatter: {template: $Templates/Crate, terrain: /Ground, count: 3, minHeight: -1, maxHeight: 1, spacing: 8}
  - name: Goal
    position: [-2, 0, -4]
  - name: Starter
    components:
      - GameCore.OnStartWiredEvent:
          OnStart:
            - {target: "/Walker:NavMeshAgent", call: speed, with: 3}
            - {target: "/Walker:NavMeshAgent", call: SetDestination, with: /Goal}
  - name: Marked
    position: [12, 0, 12]
    components:
      - NavMeshObstacle: {shape: Capsule, radius: 1.5, height: 4}
)";

const char* crate = R"(
entity:
  name: Crate
  components:
    - BoxCollider: {size: [2, 2, 2]}
)";

using NavMeshSceneTest = EngineTest;

TEST_F(NavMeshSceneTest, ASceneBakesItsSurfaceWhenEverythingHasWoken) {
    Write("Scenes/Field.yaml", field);
    Write("Templates/Crate.yaml", crate);
    Start().LoadScene("Field");

    // Before any frame: the mesh is there, and it leaves out the crates made after the surface woke.
    ASSERT_TRUE(Engine::NavMesh::HasData());
    Engine::Entity& crates = *Engine().ActiveScene().Find("/Crates");
    ASSERT_EQ(crates.Children().size(), 3u);
    for (const auto& copy : crates.Children()) {
        const glm::vec3 p = copy->GetTransform().Position();
        // A crate is 2 m wide and the agent's radius is 0.4, so the mesh begins at least 1.4 m
        // from the crate's centre and 1 m finds nothing. Even past a corner, 1.41 + 0.4 = 1.81 m
        // away, a reach of 2.5 is enough.
        EXPECT_FALSE(Engine::NavMesh::SamplePosition({p.x, 0, p.z}, 1, Engine::NavMesh::AllAreas))
            << p.x << ", " << p.z;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition({p.x, 0, p.z}, 2.5f, Engine::NavMesh::AllAreas));
    }
    // The obstacle's radius of 1.5 plus the agent's 0.4 clears 1.9 m, more than the reach of 1.5.
    EXPECT_FALSE(Engine::NavMesh::SamplePosition({12, 0, 12}, 1.5f, Engine::NavMesh::AllAreas))
        << "the marked obstacle";

    const auto& agent = *Engine().ActiveScene().Find("/Walker")->GetComponent<Engine::NavMeshAgent>();
    EXPECT_TRUE(agent.IsOnNavMesh()) << "enabled before the bake, it stands on the mesh once it is made";
    EXPECT_EQ(agent.Speed(), 2);
    EXPECT_EQ(agent.AreaMask(), 1);
    EXPECT_FALSE(agent.AutoBraking());
    // The wires of the first frame send it off at the speed they set.
    Frames(1);
    EXPECT_EQ(agent.Speed(), 3);
    EXPECT_EQ(agent.Destination(), glm::vec3(-2, 0, -4));
    Frames(300);
    // The agent has about 12.8 m to go and may stop 0.5 short, its stopping distance; the other
    // 0.05 is slack.
    EXPECT_LT(glm::distance(agent.GetTransform().Position(), glm::vec3(-2, 0, -4)), 0.5f + 0.05f);

    const auto& surface = *Engine().ActiveScene().Find("/Navigation")->GetComponent<Engine::NavMeshSurface>();
    // 40 / 0.4 is 100 cells a side, and 100 / 32 rounds up to 4 tiles: 4 · 4 = 16.
    EXPECT_EQ(surface.TileCount(), 16) << "40 m square at 0.4 m cells, in tiles of 32 cells";
}

}  // namespace
}  // namespace Tests
