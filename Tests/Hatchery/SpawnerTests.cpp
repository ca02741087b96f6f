/*
 * Checks the spawner that keeps pooled instances around a target, the proxy asset that leads to
 * it, and a picker that chooses places in a sector. Load writes the data and the scene, starts the
 * engine and runs one frame, after which the spawner has filled its list. The tests then read that
 * list, move or destroy instances, and run more frames to see what the spawner does about it.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Values/Math.h"
#include "Hatchery/Pool.h"
#include "Hatchery/Spawner.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class SpawnerTest : public EngineTest {
protected:
    /// A flat field of 160 m square with its navigation mesh, the target at its middle, and the
    /// spawner with `fields`.
    void Load(const std::string& fields, const std::string& more = "") {
        Write("Hatchery.yaml", "Hatchery.SpawnerProxy: {}\n");
        Write("Templates/Fox.yaml", "entity:\n  name: Fox\n");
        Write("Templates/Crow.yaml", "entity:\n  name: Crow\n");
        // 80 cells of 2 m from -80 reach to 80, so the player at the origin stands in the middle.
        // The text ends inside the spawner's fields: `fields` must be indented by ten spaces like
        // them, and `more` must start entities of its own.
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Navigation
    components:
      - NavMeshSurface: {cellSize: 1, tileSize: 32}
  - name: Ground
    position: [-80, 0, -80]
    components:
      - Terrain: {gridSize: 80, cellSize: 2}
  - name: Player
    tag: Player
  - name: Spawner
    components:
      - Hatchery.Spawner:
          _target: /Player
          _templates: [$Templates/Fox, $Templates/Crow]
)" + fields + more);
        Start().LoadScene("Main");
        Frames(1);
    }
    Hatchery::Spawner& Spawner(const std::string& path = "/Spawner") {
        return *Engine().ActiveScene().Find(path)->GetComponent<Hatchery::Spawner>();
    }
};

TEST_F(SpawnerTest, FillsTheRingOnItsFirstFrameWithTemplatesInTurn) {
    Load("");
    const auto& spawned = Spawner().Spawned();
    ASSERT_EQ(spawned.size(), 20u);
    for (size_t i = 0; i < spawned.size(); ++i) {
        const glm::vec3 at = spawned[i]->GetTransform().Position();
        // Height is left out: the ring is measured across the ground.
        const float across = glm::length(glm::vec2(at.x, at.z));
        EXPECT_GE(across, 24.0f) << i;
        EXPECT_LE(across, 51.0f) << i;
        EXPECT_TRUE(Engine::NavMesh::SamplePosition(at, 0.5f, 1)) << "on the mesh: " << i;
        EXPECT_EQ(spawned[i]->Parent(), &Spawner().GetEntity());
        if (i > 0) {
            // Copies carry their id behind the name, so whole names would differ anyway; three
            // letters, "Fox" or "Cro", tell the template.
            EXPECT_NE(spawned[i]->Name().substr(0, 3), spawned[i - 1]->Name().substr(0, 3)) << i;
        }
    }
    EXPECT_EQ(&*Engine().Assets().Load<Hatchery::SpawnerProxy>("Hatchery").Spawner(), &Spawner());
}

TEST_F(SpawnerTest, ReplacesStrayedInstancesButNotVanishedOnes) {
    Load("          _maxCount: 3\n          _freqencyUpdate: 0.5\n");
    Hatchery::Spawner& spawner = Spawner();
    // The pointer is kept because the list may drop this instance once it has strayed.
    Engine::Entity* strayed = spawner.Spawned()[0].Get();
    strayed->GetTransform().SetPosition({51, 0, 0});
    Engine().DestroyNow(*spawner.Spawned()[1]);
    Frames(31);
    // Of three instances the strayed one is made up for and the destroyed one is not, which leaves
    // two.
    ASSERT_EQ(spawner.Spawned().size(), 2u) << "the destroyed one is dropped, not replaced";
    // It went back to the pool, and came out again in the ring if its template was drawn next.
    EXPECT_TRUE(!strayed->ActiveSelf() || glm::length(strayed->GetTransform().Position()) <= 51.0f);
    for (const auto& instance : spawner.Spawned())
        EXPECT_LE(glm::length(instance->GetTransform().Position()), 51.0f);
}

TEST_F(SpawnerTest, TheFirstSpawnerKeepsTheProxy) {
    Load("          _maxCount: 1\n", R"(
  - name: Second
    components:
      - Hatchery.Spawner: {_target: /Player, _templates: [$Templates/Fox], _maxCount: 1}
)");
    auto& proxy = Engine().Assets().Load<Hatchery::SpawnerProxy>("Hatchery");
    EXPECT_EQ(proxy.Spawner(), &Spawner());
    proxy.Spawn();
    // The spawner stops at one by itself, yet a spawn through the proxy adds another beyond
    // _maxCount.
    EXPECT_EQ(Spawner().Spawned().size(), 2u);
    Engine().DestroyNow(Spawner().GetEntity());
    // The second spawner does not move up when the first is gone.
    EXPECT_EQ(proxy.Spawner(), nullptr);
}

TEST_F(SpawnerTest, TheSectorPickerLooksAheadOfThePlayerAndGivesUp) {
    Write("Data/Ahead.yaml", "Hatchery.SectorPositionPicker: {_radius: 10, _angle: 45}\n");
    Load("          _maxCount: 0\n          _positionPickerHolder: $Data/Ahead\n");
    auto& picker = Engine().Assets().Load<Hatchery::SectorPositionPicker>("Data/Ahead");
    EXPECT_EQ(&Spawner().PositionPicker(), &picker);
    for (int i = 0; i < 10; ++i) {
        const glm::vec3 at = picker.GetPositionFrom({});
        EXPECT_TRUE(picker.InSector(at)) << i;
        EXPECT_LE(glm::length(at), 11.5f) << i;
    }
    // The point is only 5 away, within the radius of 10, so it is the direction that rules it out.
    EXPECT_TRUE(picker.NeedDespawnFrom({0, 0, -5})) << "behind the player";
    Engine().ActiveScene().Find("/Navigation")->SetActive(false);
    // Zero is also the centre asked from here.
    EXPECT_EQ(picker.GetPositionFrom({}), glm::vec3(0)) << "no mesh: the search ends";
}

}  // namespace
}  // namespace Tests
