/*
 * Checks terrain heights, ray casts and levels of detail against the height function or values
 * worked out by hand, and camera projection and the choice of the main camera in the same empty
 * scene. MakeTerrain gives a square of 100 units centred on the world's origin and raised by 3,
 * which the expected heights have to include. Tests that need another size or place change the
 * terrain after it is made. Terrains stay in the scene once made, so later ones stand beside or on
 * top of earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "Engine/Core/Entity.h"
#include "Engine/Render/Camera.h"
#include "Engine/Render/RenderTexture.h"
#include "Engine/Render/Terrain/IslandShape.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Engine/Values/Math.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class TerrainTest : public EngineTest {
protected:
    // The scene starts empty on purpose: the main camera test expects no camera at all before it
    // makes its own.
    TerrainTest() {
        Write("Scenes/Main.yaml", "entities: []");
        Start().LoadScene("Main");
    }
    Engine::Terrain& MakeTerrain(Engine::Terrain::HeightFunction function) {
        Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Ground");
        // 50 cells of 2 units span 100, so a corner at -50 puts the middle at 0 and the square
        // covers -50 to 50 on both axes. Tests can then pass the same x and z to the height
        // function and to SampleHeight.
        entity.GetTransform().SetPosition({-50, 3, -50});
        auto* terrain = entity.AddComponent<Engine::Terrain>();
        terrain->SetGrid(50, 2);
        terrain->SetHeightFunction(std::move(function));
        return *terrain;
    }
};

TEST_F(TerrainTest, SampleHeightFollowsTheHeightFunctionAtRandomPoints) {
    // Bilinear sampling is exact for planes and saddles; on the island it may differ only by what
    // the function bends within one cell.
    struct Case {
        const char* name;
        Engine::Terrain::HeightFunction function;
        // The largest allowed height difference; for the plane and the saddle it only has to cover
        // float rounding.
        float tolerance;
    };
    // The island is sampled at three times the coordinates, so the 100 unit square covers 300
    // units of it and one cell spans 6. That is why its tolerance is so much wider.
    const Case cases[] = {
        {"plane", [](float x, float z) { return 0.3f * x - 0.2f * z + 4; }, 1e-3f},
        {"saddle", [](float x, float z) { return 0.01f * x * z; }, 1e-3f},
        {"island", [](float x, float z) { return Engine::IslandHeight(x * 3, z * 3, 7); }, 0.8f},
    };
    // A fixed seed gives the same points on each run, so a failure can be repeated.
    std::mt19937 random(42);
    std::uniform_real_distribution<float> place(-50, 50);
    for (const Case& c : cases) {
        Engine::Terrain& terrain = MakeTerrain(c.function);
        for (int i = 0; i < 200; ++i) {
            const float x = place(random), z = place(random);
            // The entity stands at (-50, 3, -50): the grid's centre is the world's origin, 3 m up.
            EXPECT_NEAR(terrain.SampleHeight(x, z), 3 + c.function(x, z), c.tolerance)
                << c.name << " at " << x << ", " << z;
        }
        // Straight down from above, a ray meets the ground at the sampled height.
        for (int i = 0; i < 20; ++i) {
            // From 200 up with a reach of 400 the ray can get down to -200, well below the ground
            // of these cases.
            const float x = place(random), z = place(random);
            glm::vec3 hit;
            ASSERT_TRUE(terrain.Raycast({{x, 200, z}, {0, -1, 0}}, 400, hit)) << c.name;
            EXPECT_NEAR(hit.y, terrain.SampleHeight(x, z), 0.01f) << c.name;
        }
        glm::vec3 hit;
        EXPECT_FALSE(terrain.Raycast({{0, 200, 0}, {0, 1, 0}}, 400, hit))
            << c.name << ": a ray going up misses";
    }
}

TEST_F(TerrainTest, TheIslandHasBeachesHillsSeaAndABay) {
    EXPECT_LT(Engine::IslandHeight(0, -150, 7), -1) << "sea to the south";
    // This point and the next mirror each other through the origin, both about 85 units out, so a
    // plain round island could not pass both checks.
    EXPECT_LT(Engine::IslandHeight(60, -60, 7), 0) << "the bay bites in to the south-east";
    EXPECT_GT(Engine::IslandHeight(-60, 60, 7), 0) << "land to the north-west at the same distance";
    EXPECT_GT(Engine::IslandHeight(50, 60, 7), 20) << "the peak";
    // Compared without a tolerance: the same place and the same last argument must give exactly
    // the same height on every call.
    EXPECT_EQ(Engine::IslandHeight(12, 34, 7), Engine::IslandHeight(12, 34, 7));
}

TEST_F(TerrainTest, CameraScreenPointsAndRaysAgree) {
    Engine::Entity& entity = Engine().ActiveScene().CreateEntity("Eye");
    entity.GetTransform().SetPosition({5, 10, -20});
    entity.GetTransform().SetRotation(Engine::Euler(20, 30, 0));
    auto* camera = entity.AddComponent<Engine::Camera>();
    camera->SetPixelSize(800, 600);
    // The centre of the view lies along the camera's forward; right and up go right and up.
    const glm::vec3 ahead = entity.GetTransform().Position() + entity.GetTransform().Forward() * 30.0f;
    // The point is 30 units straight ahead, so it lands in the middle of 800 x 600, and z carries
    // its distance along the view.
    const glm::vec3 centre = camera->WorldToScreenPoint(ahead);
    EXPECT_NEAR(centre.x, 400, 0.01f);
    EXPECT_NEAR(centre.y, 300, 0.01f);
    EXPECT_NEAR(centre.z, 30, 0.001f);
    EXPECT_GT(camera->WorldToViewportPoint(ahead + entity.GetTransform().Right()).x, 0.5f);
    EXPECT_GT(camera->WorldToViewportPoint(ahead + entity.GetTransform().Up()).y, 0.5f);
    // Two opposite corners and two uneven points; a swapped axis or a flipped y would show at the
    // uneven ones.
    for (glm::vec2 screen : {glm::vec2(0, 0), glm::vec2(800, 600), glm::vec2(123, 456), glm::vec2(700, 50)}) {
        // Every point of the ray projects to the pixel it came from, so the distance of 40 is a
        // free choice.
        const glm::vec3 back = camera->WorldToScreenPoint(camera->ScreenPointToRay(screen).At(40));
        EXPECT_NEAR(back.x, screen.x, 0.05f);
        EXPECT_NEAR(back.y, screen.y, 0.05f);
    }
}

TEST_F(TerrainTest, TheMainCameraIsTheTaggedOneElseTheFirstDrawingIntoTheWindow) {
    // Cameras are added one at a time and Main is asked again after each, so the order of the
    // steps below is part of the test.
    auto make = [&](const char* name, const char* tag) -> Engine::Camera& {
        Engine::Entity& entity = Engine().ActiveScene().CreateEntity(name);
        entity.SetTag(tag);
        return *entity.AddComponent<Engine::Camera>();
    };
    EXPECT_EQ(Engine::Camera::Main(), nullptr);
    Engine::RenderTexture picture;
    make("Preview", "Untagged").SetTarget(&picture);
    EXPECT_EQ(Engine::Camera::Main(), nullptr) << "a camera drawing into a picture is never the main one";
    Engine::Camera& first = make("First", "Untagged");
    EXPECT_EQ(Engine::Camera::Main(), &first);
    Engine::Camera& tagged = make("Tagged", "MainCamera");
    EXPECT_EQ(Engine::Camera::Main(), &tagged);
    // With the tagged camera inactive the choice falls back to the first, so Main has to follow
    // the present state of the scene.
    tagged.GetEntity().SetActive(false);
    EXPECT_EQ(Engine::Camera::Main(), &first);
}

TEST_F(TerrainTest, CoarseChunksKeepEveryBorderPointSoNeighboursMeetWithoutACrack) {
    // The surface waves along both axes, so a border point left out would change the height of the
    // edge between two chunks.
    Engine::Terrain& terrain =
        MakeTerrain([](float x, float z) { return 3 * std::sin(x * 0.7f) * std::cos(z * 0.9f); });
    terrain.SetGrid(64, 2);  // four chunks of 32 cells
    const float chunk = 32 * 2;
    auto onBorder = [&](glm::vec3 p) {
        const auto near = [](float v, float line) { return std::abs(v - line) < 1e-3f; };
        return near(std::fmod(p.x, chunk), 0) || near(std::fmod(p.z, chunk), 0) || near(p.x, 128) ||
               near(p.z, 128);
    };
    for (const Engine::Terrain::Chunk& c : terrain.Chunks()) {
        // Level 0 is the finest; each further level must have less than half the triangles of the
        // one before.
        for (size_t level = 1; level < c.levels.size(); ++level) {
            const Engine::Mesh& coarse = *c.levels[level];
            EXPECT_LT(coarse.TriangleCount() * 2, c.levels[level - 1]->TriangleCount()) << "level " << level;
            // Each level is compared with level 0 and not with its neighbour level, so two chunks
            // meet whichever levels they are drawn at.
            for (glm::vec3 p : c.levels[0]->positions) {
                if (!onBorder(p)) continue;
                // The distance includes the height, so a point kept at the right x and z but moved
                // up or down does not count.
                const bool kept = std::any_of(coarse.positions.begin(), coarse.positions.end(),
                                              [&](glm::vec3 q) { return Engine::Distance(p, q) < 1e-4f; });
                ASSERT_TRUE(kept) << "border point " << p.x << ", " << p.z << " is missing at level "
                                  << level;
            }
        }
    }
}

TEST_F(TerrainTest, AGroupRayCastMeetsOnlyItsOwnTerrainsEachWithinItsSquare) {
    // Group 1 is two squares of 100 m side by side at heights 3 and 8; group 2 covers both at 20,
    // and one more square of group 1 lies disabled beyond them.
    auto make = [&](float x, float height, int group) -> Engine::Terrain& {
        // The entity stands at y 3, so the function gives the wanted world height less 3.
        Engine::Terrain& terrain = MakeTerrain([height](float, float) { return height - 3; });
        terrain.GetTransform().SetPosition({x, 3, -50});
        terrain.SetGroupId(group);
        return terrain;
    };
    make(-50, 3, 1);
    make(50, 8, 1);
    // 100 cells of 2 span x from -50 to 150, over both squares of group 1. A ray for group 1 must
    // pass through this higher ground to reach 3 or 8.
    make(-50, 20, 2).SetGrid(100, 2);
    // Covers x from 150 to 250, so the ray at 170 would hit it if disabled terrains counted.
    make(150, 30, 1).GetEntity().SetActive(false);
    const struct {
        const char* name;
        int group;
        float x;
        bool hits;
        float height;
    } cases[] = {
        {"first square", 1, 10, true, 3},     {"second square", 1, 90, true, 8},
        {"the other group", 2, 10, true, 20}, {"past the squares", 1, 170, false, 0},
        {"an empty group", 3, 10, false, 0},
    };
    for (const auto& c : cases) {
        glm::vec3 hit{0};
        const bool hits = Engine::Terrain::RaycastGroup(c.group, {{c.x, 100, 0}, {0, -1, 0}}, 500, hit);
        EXPECT_EQ(hits, c.hits) << c.name;
        // The height is compared only after a hit; the cases that miss carry a 0 that means
        // nothing.
        if (hits) {
            EXPECT_NEAR(hit.y, c.height, 1e-3) << c.name;
        }
    }
    // A slanting ray from above the first square meets the side of the second, raised above it.
    glm::vec3 hit{0};
    // The ray falls 0.1 per unit: it passes height 8 at x 45, where the second square has not
    // begun, and reaches x 50 at 7.5, between the grounds at 3 and 8. A cast that ignored the
    // edges of the squares would answer 45.
    ASSERT_TRUE(
        Engine::Terrain::RaycastGroup(1, {{40, 8.5f, 0}, glm::normalize(glm::vec3{1, -0.1f, 0})}, 500, hit));
    EXPECT_NEAR(hit.x, 50, 0.01f);
    EXPECT_NEAR(hit.y, 7.5f, 0.01f);
}

}  // namespace
}  // namespace Tests
