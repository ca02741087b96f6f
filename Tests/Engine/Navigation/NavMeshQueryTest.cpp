/*
 * Checks nearest-point, random-point and path queries of the navigation mesh against a small known
 * field, then the cases where there is no mesh to query. In a test MakeField has to run first,
 * since it starts the engine, loads the scene and sets the surface that Surface() returns. The
 * queries are static and take no surface, so a test steers their answers through what it bakes.
 * Tests that pass false to MakeField begin unbaked and look at failure: empty results, an agent
 * that stays put, or a logged error.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "Engine/Core/Scene.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Render/Terrain/Terrain.h"
#include "Tests/Engine/Navigation/NavigationFixture.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Engine::NavMesh;
using Engine::NavMeshPath;
using Engine::NavMeshPathStatus;

constexpr float everywhere = std::numeric_limits<float>::max();

TEST_F(NavigationTest, SamplePositionFindsTheNearestWalkablePointWithinTheDistanceAndMask) {
    MakeField();
    EXPECT_GT(Surface().PolygonCount(), 0);

    // The hill has faded out at (-5, 5), where Ground is 1 to within a millimetre, so a query at
    // 1.5 is 0.5 above the mesh.
    const auto near = NavMesh::SamplePosition({-5, 1.5f, 5}, 1, NavMesh::AllAreas);
    ASSERT_TRUE(near);
    EXPECT_NEAR(near->position.x, -5, 0.01f);
    EXPECT_NEAR(near->position.y, 1, 0.1f);
    EXPECT_NEAR(near->distance, 0.5f, 0.1f);
    EXPECT_EQ(near->mask, 1) << "the ground is the first area";
    // Masks hold one bit per area: area 0 is 1 and area 1 is 2, so the second of these queries
    // fails on the mask alone.
    EXPECT_TRUE(NavMesh::SamplePosition({-5, 1.5f, 5}, 1, 1)) << "the first area alone";
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 1.5f, 5}, 1, 2)) << "nothing is baked into area 1";

    // The mesh follows the hill.
    const auto top = NavMesh::SamplePosition({-8, 6, -8}, 3, NavMesh::AllAreas);
    ASSERT_TRUE(top);
    EXPECT_NEAR(top->position.y, Ground(-8, -8), 0.3f);

    EXPECT_FALSE(NavMesh::SamplePosition({-5, 30, 5}, 2, NavMesh::AllAreas)) << "too high above";
    const auto far = NavMesh::SamplePosition({-5, 30, 5}, everywhere, NavMesh::AllAreas);
    ASSERT_TRUE(far) << "the largest distance searches everywhere";
    EXPECT_NEAR(far->distance, 29, 0.2f);
    // The box's top at y = 4 is only about 26 m from the query, nearer than the ground 29 m
    // straight below, so a walkable top could have been the answer.
    EXPECT_NEAR(far->position.y, 1, 0.01f) << "the box's top is no ground";

    // Neither the flooded channel nor the box's footprint is walkable; the nearest land is the shore
    // or the box's side, less the agent's radius.
    EXPECT_FALSE(NavMesh::SamplePosition({12, -2, 0}, 1.5f, NavMesh::AllAreas));
    const auto shore = NavMesh::SamplePosition({12, 1, 0}, 6, NavMesh::AllAreas);
    ASSERT_TRUE(shore);
    // Vertices are 1 m apart and Ground drops only strictly between 10 and 14, so the banks slope
    // from x = 10 to 11 and from 13 to 14. Either bank is accepted.
    EXPECT_TRUE(shore->position.x <= 10.6f || shore->position.x >= 13.4f) << shore->position.x;
    EXPECT_FALSE(NavMesh::SamplePosition({0, 1, 0}, 1.5f, NavMesh::AllAreas));
    const auto beside = NavMesh::SamplePosition({0, 1, 0}, 4, NavMesh::AllAreas);
    ASSERT_TRUE(beside);
    // The larger of |x| and |z| measures distance from a square: (2.4, 1) and (2.4, 2.4) both give
    // 2.4, the box's half width plus 0.4.
    EXPECT_GE(std::max(std::fabs(beside->position.x), std::fabs(beside->position.z)), boxHalf + 0.4f);

    // The position lies on the ground, so only the distance can make these fail.
    for (float bad : {-1.0f, std::nanf("")})
        EXPECT_FALSE(NavMesh::SamplePosition({-5, 1, 5}, bad, NavMesh::AllAreas)) << bad;
    EXPECT_FALSE(NavMesh::SamplePosition({std::nanf(""), 1, 5}, everywhere, NavMesh::AllAreas));
}

TEST_F(NavigationTest, RandomPointsLieOnTheMeshAroundTheCentre) {
    MakeField();
    for (int i = 0; i < 50; ++i) {
        const auto point = NavMesh::RandomPoint({-10, 1, 8}, 4, NavMesh::AllAreas);
        ASSERT_TRUE(point);
        EXPECT_LE(glm::distance(*point, glm::vec3(-10, 1, 8)), 4.01f);
        // A reach of 1 cm proves that the point was already on the mesh, height included.
        const auto on = NavMesh::SamplePosition(*point, 0.01f, NavMesh::AllAreas);
        EXPECT_TRUE(on) << point->x << ", " << point->z;
    }
    EXPECT_FALSE(NavMesh::RandomPoint({12, -2, 0}, 1, NavMesh::AllAreas)) << "no mesh near the channel";
}

TEST_F(NavigationTest, APathAroundTheBoxIsCompleteAndKeepsItsRadiusFromIt) {
    MakeField();
    NavMeshPath path;
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 1, 0}, {6, 1, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathComplete);
    ASSERT_GE(path.corners.size(), 3u) << "a straight line would cross the box";
    EXPECT_NEAR(path.corners.front().x, -6, 0.05f);
    EXPECT_NEAR(path.corners.back().x, 6, 0.05f);
    // The direct way is 12 m. Round a square of half width 2.4 it is 2 · 4.33 + 4.8, about 13.5 m,
    // so 12.5 tells a detour from a straight line.
    EXPECT_GT(path.Length(), 12.5f);
    // Every point along the way stays an agent's radius (less the voxel rounding) off the box.
    for (size_t i = 1; i < path.corners.size(); ++i) {
        // Rounding in t may skip the end of a leg, but that corner is the next leg's t = 0, and
        // the last one is checked above.
        for (float t = 0; t <= 1; t += 0.05f) {
            const glm::vec3 p = glm::mix(path.corners[i - 1], path.corners[i], t);
            EXPECT_GT(std::max(std::fabs(p.x), std::fabs(p.z)), boxHalf + 0.25f) << p.x << ", " << p.z;
        }
    }
}

TEST_F(NavigationTest, APathToTheIslandIsPartialAndOneOffTheMeshIsInvalid) {
    MakeField();
    EXPECT_TRUE(NavMesh::SamplePosition({17, 1, 0}, 0.5f, NavMesh::AllAreas))
        << "the island has its own mesh";

    NavMeshPath path;
    // The channel depends on x alone and cuts the field from edge to edge, so no way round exists.
    // A partial path still returns true; the status tells it from a complete one.
    ASSERT_TRUE(NavMesh::CalculatePath({-6, 1, 5}, {17, 1, 0}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    ASSERT_FALSE(path.corners.empty());
    EXPECT_LT(path.corners.back().x, 10.5f) << "it ends on this side of the channel";
    EXPECT_GT(path.corners.back().x, 8.0f) << "at the point nearest the goal";

    struct Case {
        const char* name;
        glm::vec3 from, to;
        int mask;
    };
    // Each row spoils one thing about an otherwise good request: an end off the mesh, or a mask
    // without the ground's bit.
    const Case invalid[] = {
        {"to the channel", {-6, 1, 5}, {12, -2, 0}, NavMesh::AllAreas},
        {"from high above", {-6, 20, 5}, {6, 1, 5}, NavMesh::AllAreas},
        {"into the box", {-6, 1, 5}, {0, 1, 0}, NavMesh::AllAreas},
        {"on no area of the mask", {-6, 1, 5}, {6, 1, 5}, 2},
    };
    for (const Case& c : invalid) {
        // A leftover corner makes sure that a failed call empties the path and doesn't just leave
        // it untouched.
        path.corners.push_back({1, 2, 3});
        EXPECT_FALSE(NavMesh::CalculatePath(c.from, c.to, c.mask, path)) << c.name;
        EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid) << c.name;
        EXPECT_TRUE(path.corners.empty()) << c.name;
    }
}

TEST_F(NavigationTest, WithoutAMeshQueriesFindNothingAndAgentsStay) {
    MakeField(false);
    EXPECT_FALSE(NavMesh::HasData());
    EXPECT_FALSE(NavMesh::SamplePosition({-5, 1, 5}, everywhere, NavMesh::AllAreas));
    EXPECT_FALSE(NavMesh::RandomPoint({-5, 1, 5}, 5, NavMesh::AllAreas));
    NavMeshPath path;
    EXPECT_FALSE(NavMesh::CalculatePath({-6, 1, 5}, {6, 1, 5}, NavMesh::AllAreas, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathInvalid);

    Surface().SetEnabled(false);  // so that the next frame does not bake it
    Engine::NavMeshAgent& agent = AddAgent("Walker", {-5, 1, 5});
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(agent.SetDestination(glm::vec3(5, 1, 5)));
    EXPECT_FALSE(agent.Warp({-4, 1, 5}));
    EXPECT_FALSE(agent.CalculatePath({5, 1, 5}, path));
    Frames(10);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(-5, 1, 5));
    EXPECT_EQ(agent.RemainingDistance(), 0);
    EXPECT_EQ(agent.Velocity(), glm::vec3(0));
}

TEST_F(NavigationTest, BadSettingsAreLoggedAndLeaveNoMesh) {
    MakeField(false);
    struct Case {
        const char* name;
        void (*set)(Engine::NavMeshSurface&);
    };
    // NaN compares false with everything, so a range check made only of < and > rejections would
    // let it through.
    const Case cases[] = {
        {"cell size", [](Engine::NavMeshSurface& s) { s.SetCellSize(0); }},
        {"slope", [](Engine::NavMeshSurface& s) { s.SetAgentMaxSlope(std::nanf("")); }},
        {"area", [](Engine::NavMeshSurface& s) { s.SetDefaultArea(16); }},
    };
    for (const Case& c : cases) {
        Engine::NavMeshSurface& surface =
            *Engine().ActiveScene().CreateEntity(c.name).AddComponent<Engine::NavMeshSurface>();
        c.set(surface);
        {
            // The inner block confines the expected error to the bake.
            ExpectLogError expected("navigation");
            surface.BuildNavMesh();
        }
        EXPECT_FALSE(surface.HasData()) << c.name;
    }
}

TEST_F(NavigationTest, GroundThatIsNotANumberIsLoggedAndBakesNothing) {
    MakeField(false);
    Engine().ActiveScene().Find("/Ground")->GetComponent<Engine::Terrain>()->SetHeightFunction(
        [](float, float) { return std::nanf(""); });
    {
        ExpectLogError expected("heights are not numbers");
        Surface().BuildNavMesh();
    }
    EXPECT_FALSE(Surface().HasData());
}

}  // namespace
}  // namespace Tests
