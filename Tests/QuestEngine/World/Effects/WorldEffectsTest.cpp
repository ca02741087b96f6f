/*
 * Checks the cycle of day and night and the tiling of water over a terrain. The sun test steps
 * whole minutes at 60 frames a second and compares intensity and colour at the turning points. The
 * tile tests open a slope whose height equals the world x, so the water level decides directly
 * which columns are covered, and they read the generated children by name. Destroyed children stay
 * in the list until a frame has run, which matters whenever tiles are counted.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Sun.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "QuestEngine/World/Effects/DayNigthLigthController.h"
#include "QuestEngine/World/Effects/WaterTilesGenerator.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class WorldEffectsTest : public WorldTest {
protected:
    LogGuard guard;
};

TEST_F(WorldEffectsTest, TheSunSetsOverTheDurationAndRisesOverAsLongAgainForEver) {
    Open(R"(
entities:
  - name: Sun
    components:
      - Sun: {color: [1, 1, 0.8, 1], intensity: 1}
      - DayNigthLigthController: {_nightColor: [0.1, 0.1, 0.4, 1]}
)");
    auto& sun = Get<Engine::Sun>("/Sun");
    const Engine::Color day{1, 1, 0.8f, 1}, night{0.1f, 0.1f, 0.4f, 1};
    // Adds up the differences of red, green and blue; alpha is left out.
    auto near = [](Engine::Color a, Engine::Color b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 1e-3f;
    };
    // One frame for the start, then 1800 for thirty seconds. The bounds are wide because the
    // course of the evening is not fixed here, just that it is under way.
    Frames(1);
    Frames(30 * 60);
    EXPECT_GT(sun.Intensity(), 0.05f);
    EXPECT_LT(sun.Intensity(), 0.95f) << "half way into the evening";
    Frames(30 * 60);
    EXPECT_NEAR(sun.Intensity(), 0, 1e-3f) << "night after the sixty seconds";
    EXPECT_TRUE(near(sun.LightColor(), night));
    Frames(60 * 60);
    EXPECT_NEAR(sun.Intensity(), 1, 1e-3f) << "day again sixty seconds later";
    EXPECT_TRUE(near(sun.LightColor(), day));
    Frames(60 * 60);
    EXPECT_NEAR(sun.Intensity(), 0, 1e-3f) << "and the next night";
}

// A terrain 100 m square from the origin whose ground rises one metre a metre along x, so that
// the ground stands at the world x.
class WaterTilesTest : public WorldEffectsTest {
protected:
    // `generator` follows the component's name on the same line, so it must be a braces map. Old
    // and Older are there before any tile is made, and one of them is inactive, so that clearing
    // has to reach such children too.
    void OpenSlope(const std::string& generator) {
        Write("Templates/WaterTile.yaml", "entity: {name: WaterTile, children: [{name: Ripple}]}\n");
        Open(R"(
entities:
  - name: Ground
    components:
      - Terrain: {gridSize: 40, cellSize: 2.5}
  - name: Water
    components:
      - WaterTilesGenerator: )" +
             generator + R"(
    children:
      - name: Old
        active: false
        children: [{name: Older}]
)");
        // The function receives coordinates measured from the terrain's middle: at world x 30 it
        // gets -20 and returns 30. It must be set before GenerateTiles reads the ground.
        Get<Engine::Terrain>("/Ground").SetHeightFunction([](float x, float) { return x + 50; });
    }
    QuestEngine::WaterTilesGenerator& Generator() { return Get<QuestEngine::WaterTilesGenerator>("/Water"); }
    std::vector<std::string> TileNames() {
        std::vector<std::string> names;
        // Tiles already destroyed but still in the list are skipped, as is the child that was
        // there from the start.
        for (const auto& child : At("/Water").Children())
            if (!child->IsDestroyed() && child->Name() != "Old") names.push_back(child->Name());
        return names;
    }
};

TEST_F(WaterTilesTest, ATileGoesWhereverTheGroundUnderItsMiddleOrACornerIsAtTheWaterOrBelow) {
    OpenSlope("{_waterLevel: 25, _tileTemplate: $Templates/WaterTile, _terrain: /Ground}");
    Generator().GenerateTiles();
    // Columns at x 0, 10, 20 have their middle under water; at x 30 only the corners at x 25 reach
    // it, exactly; at x 40 nothing does.
    const std::vector<std::string> names = TileNames();
    // Four columns, x 0 to 30, times ten rows, z 0 to 90, make 40. A name holds x, z and a running
    // number from 1, so index 3 ends in _4 and index 4 opens the second row.
    ASSERT_EQ(names.size(), 40u);
    EXPECT_EQ(names[0], "WaterTile_0:0_1");
    EXPECT_EQ(names[3], "WaterTile_30:0_4");
    EXPECT_EQ(names[4], "WaterTile_0:10_5") << "row by row along z";
    EXPECT_EQ(names[39], "WaterTile_30:90_40") << "the far edges are not tiled";
    Engine::Entity& tile = At("/Water/WaterTile_30:0_4");
    EXPECT_EQ(tile.GetTransform().Position(), glm::vec3(30, 25, 0));
    EXPECT_EQ(tile.Children().size(), 1u);

    Engine::LogCapture log;
    Generator().ClearChilds();
    // 40 tiles, their 40 ripples, Old and Older make 82.
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "childs.Count : 82")) << "inactive and nested too";
    Frames(1);
    EXPECT_TRUE(At("/Water").Children().empty());
}

TEST_F(WaterTilesTest, AFlatSeaIsTestedAtAHundredPointsAndATileOfNoSizeIsRefused) {
    // Water at 200 stands above the highest ground, 100, so no position is turned down: ten
    // columns by ten rows.
    OpenSlope("{_waterLevel: 200, _tileTemplate: $Templates/WaterTile, _terrain: /Ground}");
    Generator().GenerateTiles();
    EXPECT_EQ(TileNames().size(), 100u);

    OpenSlope("{_tileSize: [10, 0], _tileTemplate: $Templates/WaterTile, _terrain: /Ground}");
    // The size is refused before a tile is placed, as the empty list afterwards shows.
    EXPECT_THROW(Generator().GenerateTiles(), std::invalid_argument);
    EXPECT_TRUE(TileNames().empty());
}

}  // namespace
}  // namespace Tests
