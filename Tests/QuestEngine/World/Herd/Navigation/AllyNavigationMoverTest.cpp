/*
 * Checks the marker's mover on its own, using the first heart the trail releases: how it recovers
 * when its agent is off the navigation mesh, and what its mesh check leaves in the scene.
 */
#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Tests/QuestEngine/World/Herd/Navigation/TrailTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

TEST_F(TrailTest, AMarkerOffTheMeshStartsAgainFromThePlayerAndWalksOn) {
    OpenField({-10, 0, -10});
    Engine::Entity& animal = AddAnimal("Near", {10, 0, 10});
    Frames(1);
    GameCore::SpawnedObject& heart = *Trail().Released()[0];
    QuestEngine::AllyNavigationMover& mover = Mover(heart);

    heart.SetPosition({100, 0, 100});
    // At 4 m/s a distance of 0 would take no time, so the 0.5 s seen here is the shortest wait.
    EXPECT_EQ(mover.DistanceToTarget(), 0) << "no path from off the mesh";
    EXPECT_EQ(mover.TimeToTarget(), 0.5f);
    Frames(3);
    EXPECT_FALSE(mover.IsFixingAgent());
    EXPECT_TRUE(heart.GetEntity().GetComponent<Engine::NavMeshAgent>()->IsOnNavMesh());
    EXPECT_LT(glm::distance(heart.Position(), Engine::Vector3(-10, 0, -10)), 1.0f);

    const float before = glm::distance(heart.Position(), animal.GetTransform().Position());
    Play(1);
    // One second at 4 m/s covers at most about 4 m, and asking for 2 leaves room for speeding up.
    EXPECT_LT(glm::distance(heart.Position(), animal.GetTransform().Position()), before - 2);
}

TEST_F(TrailTest, TheMeshCheckPutsAnAgentOnTheMeshOrSaysThereIsNone) {
    OpenField({0, 0, 0});
    Frames(1);
    QuestEngine::AllyNavigationMover& mover = Mover(*Trail().Released()[0]);

    mover.ValidateNamvMesh();
    Engine::Entity& found = At("/Target");
    EXPECT_NE(found.GetComponent<Engine::NavMeshAgent>(), nullptr);
    EXPECT_GT(found.GetTransform().Position().x, 25) << "the corner of the field nearest (100, 20, 100)";
    EXPECT_GT(found.GetTransform().Position().z, 25);
    // Renaming frees the path /Target, so the lookup at the end can't find this first entity
    // again.
    found.SetName("Found");

    Get<Engine::NavMeshSurface>("/Navigation").RemoveData();
    {
        // The guard's scope holds just the call that is expected to log the error.
        ExpectLogError error("No walkable navigation mesh");
        mover.ValidateNamvMesh();
    }
    EXPECT_EQ(At("/Target").GetComponent<Engine::NavMeshAgent>(), nullptr);
}

}  // namespace
}  // namespace Tests
