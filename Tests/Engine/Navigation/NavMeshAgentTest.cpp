/*
 * Walks agents over the fixture's field, frame by frame, and checks where they are, how fast they
 * go and what they say about their path. The ground has a main part and an island with a channel
 * between them, which gives places off the mesh and goals that can only be approached. Positions
 * are read from the transforms after each frame, as the agents move only while frames run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMesh.h"
#include "Tests/Engine/Navigation/NavigationFixture.h"

namespace Tests {
namespace {

using Engine::NavMeshPathStatus;

// Leaves out the height, so that a goal given a little above or below the ground still counts as
// reached.
float flatDistance(glm::vec3 a, glm::vec3 b) {
    return glm::distance(glm::vec2(a.x, a.z), glm::vec2(b.x, b.z));
}

TEST_F(NavigationTest, TwoAgentsCrossingKeepApartAndBothArrive) {
    MakeField();
    // Both walk the same line in opposite directions, 16 apart, so they would meet head-on at x =
    // 0 if neither gave way.
    const glm::vec3 west(-8, 1, 6), east(8, 1, 6);
    Engine::NavMeshAgent& a = AddAgent("A", west);
    Engine::NavMeshAgent& b = AddAgent("B", east);
    for (Engine::NavMeshAgent* agent : {&a, &b}) {
        ASSERT_TRUE(agent->IsOnNavMesh());
        agent->SetStoppingDistance(0.3f);
    }
    ASSERT_TRUE(a.SetDestination(east));
    ASSERT_TRUE(b.SetDestination(west));
    EXPECT_EQ(a.Destination(), east);

    // Larger than the 16 they start apart, so the first frame replaces it.
    float closest = 100;
    bool turned = false;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        const glm::vec3 pa = a.GetTransform().Position(), pb = b.GetTransform().Position();
        closest = std::min(closest, flatDistance(pa, pb));
        for (glm::vec3 p : {pa, pb})
            ASSERT_NEAR(p.y, Ground(p.x, p.z), 0.02f) << "on the ground at frame " << frame;
        // One look in the middle of the walk, when the agent should be at full speed and still far
        // from its goal.
        if (frame == 60) {
            EXPECT_TRUE(a.HasPath());
            EXPECT_EQ(a.PathStatus(), NavMeshPathStatus::PathComplete);
            EXPECT_NEAR(glm::length(a.Velocity()), a.Speed(), 0.5f);
            const glm::vec3 heading = glm::normalize(glm::vec3(a.Velocity().x, 0, a.Velocity().z));
            // A dot product of 0.95 allows about 18 degrees between where the agent faces and
            // where it goes.
            turned = glm::dot(a.GetTransform().Forward(), heading) > 0.95f;
            EXPECT_GT(a.RemainingDistance(), 5);
        }
    }
    EXPECT_TRUE(turned) << "an agent faces the way it goes";
    // The two may overlap by up to 0.1 while they pass.
    EXPECT_GT(closest, a.Radius() + b.Radius() - 0.1f);
    // The agent may halt 0.3 short because of its stopping distance; the rest is slack.
    EXPECT_LT(flatDistance(a.GetTransform().Position(), east), 0.3f + 0.1f);
    EXPECT_LT(flatDistance(b.GetTransform().Position(), west), 0.3f + 0.1f);
    EXPECT_LE(a.RemainingDistance(), 0.3f + 0.05f);
    EXPECT_LT(glm::length(a.Velocity()), 0.05f);
}

TEST_F(NavigationTest, AutoBrakingStopsAtTheDestinationAndTheStoppingDistanceShort) {
    MakeField();
    struct Case {
        const char* name;
        float z;
        bool braking;
        float stopping;
    };
    const Case cases[] = {
        {"braking", 10, true, 0}, {"braking short", 14, true, 2}, {"coasting", -14, false, 0}};
    std::vector<Engine::NavMeshAgent*> agents;
    for (const Case& c : cases) {
        // Each agent has a lane of its own at a different z, and all go from x = -18 to x = -8, so
        // progress can be read from x alone.
        Engine::NavMeshAgent& agent = AddAgent(c.name, {-18, 1, c.z});
        agent.SetAutoBraking(c.braking);
        agent.SetStoppingDistance(c.stopping);
        ASSERT_TRUE(agent.SetDestination(glm::vec3(-8, 1, c.z)));
        agents.push_back(&agent);
    }
    // -100 lies below any x on the way. A speed is never negative, so -1 marks one that has not
    // been noted yet.
    std::vector<float> farthest(agents.size(), -100), speedNearGoal(agents.size(), -1);
    for (int frame = 0; frame < 420; ++frame) {
        Frames(1);
        for (size_t i = 0; i < agents.size(); ++i) {
            const glm::vec3 p = agents[i]->GetTransform().Position();
            farthest[i] = std::max(farthest[i], p.x);
            // Notes the speed once, in the first frame within 0.4 of where the agent should stop:
            // past x = -8.4 for the first and the last, past -10.4 for the one that stops 2 short.
            if (speedNearGoal[i] < 0 && p.x > -8 - cases[i].stopping - 0.4f)
                speedNearGoal[i] = glm::length(agents[i]->Velocity());
        }
    }
    EXPECT_LT(farthest[0], -8 + 0.05f) << "it does not overshoot";
    EXPECT_NEAR(agents[0]->GetTransform().Position().x, -8, 0.05f);
    EXPECT_LT(glm::length(agents[0]->Velocity()), 0.05f);
    EXPECT_LT(agents[0]->RemainingDistance(), 0.05f);
    EXPECT_NEAR(agents[1]->GetTransform().Position().x, -10, 0.25f) << "it stops 2 m short";
    EXPECT_LT(farthest[1], -10 + 0.25f);
    // The two limits leave a gap: at the same distance from the goal the braking agent must be
    // below 0.6 of its speed and the coasting one above 0.75.
    EXPECT_LT(speedNearGoal[0], 0.6f * agents[0]->Speed()) << "braking begins before the goal";
    EXPECT_GT(speedNearGoal[2], 0.75f * agents[2]->Speed()) << "without braking it keeps most of its speed";
    // The coasting agent may run past the goal, so its farthest point is not checked, only that it
    // ends up near it.
    EXPECT_NEAR(agents[2]->GetTransform().Position().x, -8, 0.2f);
}

TEST_F(NavigationTest, AnAgentOffTheMeshStaysUntilWarpedAndAMoveByHandTakesItAlong) {
    MakeField();
    // A point in the channel, where there is no mesh to stand on.
    Engine::NavMeshAgent& agent = AddAgent("Swimmer", {12, 0, 0});
    EXPECT_FALSE(agent.IsOnNavMesh());
    // Off the mesh a destination is refused, even one that lies on it.
    EXPECT_FALSE(agent.SetDestination(glm::vec3(-5, 1, 5)));
    Frames(30);
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(12, 0, 0)) << "off the mesh it does not move";

    EXPECT_FALSE(agent.Warp({12, -2, 3})) << "no mesh there";
    // A warp that fails leaves the agent exactly where it was.
    EXPECT_EQ(agent.GetTransform().Position(), glm::vec3(12, 0, 0));
    // The point is 0.4 above the ground; the warp accepts it and puts the agent down at 1.
    ASSERT_TRUE(agent.Warp({-5, 1.4f, 5}));
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_NEAR(agent.GetTransform().Position().y, 1, 0.01f) << "set on the ground";
    EXPECT_FALSE(agent.HasPath());

    ASSERT_TRUE(agent.SetDestination(glm::vec3(-5, 1, -2)));
    Frames(5);
    EXPECT_TRUE(agent.HasPath());
    ASSERT_TRUE(agent.Warp({5, 1, 5}));
    EXPECT_FALSE(agent.HasPath()) << "a warp drops the path";
    // With the path gone the destination is the agent's own place, so the frames below must not
    // carry it back towards the old goal.
    EXPECT_EQ(agent.Destination(), agent.GetTransform().Position());
    Frames(30);
    EXPECT_LT(flatDistance(agent.GetTransform().Position(), {5, 1, 5}), 0.01f);

    // Moved by hand onto the island, it walks there; into the channel, it is off the mesh.
    agent.GetTransform().SetPosition({17, 1, 0});
    // The agent takes notice of a move by hand when a frame runs, so the checks wait for one.
    Frames(1);
    EXPECT_TRUE(agent.IsOnNavMesh());
    EXPECT_TRUE(agent.SetDestination(glm::vec3(17, 1, 4)));
    Frames(120);
    EXPECT_LT(flatDistance(agent.GetTransform().Position(), {17, 1, 4}), 0.1f);
    agent.GetTransform().SetPosition({12, 0, 0});
    Frames(1);
    EXPECT_FALSE(agent.IsOnNavMesh());
}

TEST_F(NavigationTest, ADestinationAcrossTheWaterGivesAPartialPath) {
    MakeField();
    Engine::NavMeshAgent& agent = AddAgent("Walker", {4, 1, 8});
    Engine::NavMeshPath path;
    // A goal that can only be approached still counts as success; the status tells that the path
    // stops short.
    ASSERT_TRUE(agent.CalculatePath({17, 1, 8}, path));
    EXPECT_EQ(path.status, NavMeshPathStatus::PathPartial);
    // First a goal on the near side, so that the change from a complete to a partial path is seen
    // on the same agent.
    ASSERT_TRUE(agent.SetDestination(glm::vec3(9.5f, 1, 8)));
    Frames(5);
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathComplete);
    // Refused because no mesh is near the point. The goal on the island is accepted, although no
    // path leads all the way.
    EXPECT_FALSE(agent.SetDestination(glm::vec3(17, 1, 30))) << "nowhere near the mesh";
    ASSERT_TRUE(agent.SetDestination(glm::vec3(17, 1, 8)));
    Frames(5);
    EXPECT_TRUE(agent.HasPath());
    EXPECT_EQ(agent.PathStatus(), NavMeshPathStatus::PathPartial);
    // Time enough to reach the shore, where the agent has to stop without leaving the mesh.
    Frames(240);
    EXPECT_LT(agent.GetTransform().Position().x, 10.5f) << "it waits at the shore";
    EXPECT_GT(agent.GetTransform().Position().x, 8.5f);
}

TEST_F(NavigationTest, DisablingTheSurfaceTakesItsAgentsOffAndABakeSetsThemBackOn) {
    MakeField();
    Engine::NavMeshAgent& agent = AddAgent("Walker", {-5, 1, 5});
    ASSERT_TRUE(agent.IsOnNavMesh());
    Surface().SetEnabled(false);
    // Disabling works at once, with no frame in between, unlike enabling below.
    EXPECT_FALSE(agent.IsOnNavMesh());
    EXPECT_FALSE(Engine::NavMesh::HasData());
    Surface().SetEnabled(true);
    EXPECT_FALSE(agent.IsOnNavMesh()) << "the bake waits for the next frame";
    Frames(1);
    EXPECT_TRUE(Surface().HasData());
    // The agent is back on the mesh without a warp or a new destination.
    EXPECT_TRUE(agent.IsOnNavMesh());
}

}  // namespace
}  // namespace Tests
