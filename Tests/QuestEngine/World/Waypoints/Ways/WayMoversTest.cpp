/*
 * Checks two components that work on a chain of points: one moves a rigid body along the children
 * of a holder, the other links the animal waypoints of a group and sends a nearby animal to the
 * first. The mover's test wires its events to a recorder, so the journal shows the start, each
 * step and the end, while the position is read from the scene. The setter's test reads the links
 * and the animal's target straight after each call, without running a frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Animals/AnimalAIControl.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "QuestEngine/World/Waypoints/Ways/AnimalWaypointAutoSetter.h"
#include "QuestEngine/World/Waypoints/Ways/WaypointMover.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {
namespace {

using WayMoversTest = WorldTest;

// Builds the YAML list for one event, to be pasted after a key in a scene, so that raising the
// event writes the given word to the journal under Log.
std::string Say(const std::string& word) {
    return "[{target: \"/Log:Tests.Recorder\", call: Say, with: " + word + "}]";
}

TEST_F(WayMoversTest, AMoverTakesTheHoldersChildrenAndTakesTheirLengthOverItsSpeed) {
    Open(R"(
entities:
  - name: Log
    components: [{Tests.Recorder: {}}]
  - name: Path
    children:
      - {name: P1, position: [5, 0, 0]}
      - {name: P2, position: [5, 0, 10], children: [{name: Aside, position: [30, 0, 0]}]}
      - {name: P3, position: [15, 0, 10]}
  - name: Cart
    components:
      - SphereCollider: {radius: 0.2}
      - Rigidbody: {isKinematic: true}
      - WaypointMover:
          _waypontsHolder: /Path
          _pathType: Linear
          _pathMode: TopDown
          _ease: Linear
          _onStartMoving: )" +
         Say("start") + R"(
          OnMoving: )" +
         Say("moving") + R"(
          _onCompleteMoving: )" +
         Say("done") + "\n");
    auto& mover = Get<QuestEngine::WaypointMover>("/Cart");
    // The start event is raised within the call itself, before a frame has run.
    mover.StartMoving();
    EXPECT_EQ(Journal(), std::vector<std::string>{"Log:start"});
    // The length counted is P1 to P2 and P2 to P3, 10 m each. The 5 m from the cart to P1 add no
    // time: with them the way would take 150 frames, and the 125 run in all would not reach its
    // end.
    Frames(60);  // one of the two seconds that 20 m of points take at 10 m/s
    const auto count = [this](const std::string& what) {
        return std::count(Journal().begin(), Journal().end(), what);
    };
    EXPECT_GT(count("Log:moving"), 50);
    EXPECT_EQ(count("Log:done"), 0);
    const glm::vec3 halfway = At("/Cart").GetTransform().Position();
    // The way to P1 stays at z 0, so a positive z shows that the cart has turned into the second
    // leg. An x below 15 shows it is still short of P3.
    EXPECT_GT(halfway.z, 0) << "past the first point";
    EXPECT_LT(halfway.x, 15);

    // Together with the first 60 this makes 125 frames, a few more than the 120 needed, and the
    // event of completion must still come just once.
    Frames(65);
    EXPECT_EQ(count("Log:done"), 1);
    EXPECT_LT(glm::distance(At("/Cart").GetTransform().Position(), glm::vec3(15, 0, 10)), 1e-3f)
        << "the last direct child, the grandchild left out";
    // The last leg runs from (5, 0, 10) to (15, 0, 10), along +x.
    EXPECT_GT(At("/Cart").GetTransform().Forward().x, 0.99f) << "facing along the last leg";
}

TEST_F(WayMoversTest, TheAutoSetterChainsTheGroupsAnimalWaypointsAndStartsTheAnimalBesideIt) {
    Open(R"(
entities:
  - name: Herd
    children:
      - name: Route
        components:
          - WaypointsSystemTool.WaypointsGroup: {_waypoints: [/Herd/Route/W0, /Herd/Route/W1, /Herd/Route/W2]}
          - AnimalWaypointAutoSetter: {}
        children:
          - {name: W0, position: [0, 0, 0], components: [{AnimalWaypoint: {}}]}
          - {name: W1, position: [5, 0, 0], components: [{AnimalWaypoint: {}}]}
          - {name: W2, position: [5, 0, 5], components: [{AnimalWaypoint: {}}]}
      - name: Goat
        components: [{AnimalAIControl: {}}]
      - name: Empty
        components:
          - WaypointsSystemTool.WaypointsGroup: {}
          - AnimalWaypointAutoSetter: {}
  - name: Alone
    components:
      - WaypointsSystemTool.WaypointsGroup: {}
      - AnimalWaypointAutoSetter: {}
)");
    // Returns the names of the linked points with repeats kept, so that a link added twice shows
    // up twice.
    auto next = [this](const std::string& point) {
        std::vector<std::string> names;
        for (const auto& waypoint : Get<Engine::AnimalWaypoint>(point).NextWaypoints())
            names.push_back(waypoint->Name());
        return names;
    };
    auto& setter = Get<QuestEngine::AnimalWaypointAutoSetter>("/Herd/Route");
    // Each point is linked to the one after it in the group's list, and the last gets no link, so
    // the way does not close into a ring.
    setter.SetWaypoints();
    EXPECT_EQ(next("/Herd/Route/W0"), std::vector<std::string>{"W1"});
    EXPECT_EQ(next("/Herd/Route/W1"), std::vector<std::string>{"W2"});
    EXPECT_TRUE(next("/Herd/Route/W2").empty());
    EXPECT_EQ(Get<Engine::AnimalAIControl>("/Herd/Goat").Target(), &At("/Herd/Route/W0").GetTransform());

    // Links are appended to those already there and not replaced, so W0 then lists W1 twice.
    setter.SetWaypoints();
    EXPECT_EQ(next("/Herd/Route/W0"), (std::vector<std::string>{"W1", "W1"})) << "a second run links again";

    // This group sits under the same parent as the goat, which still has W0 as its target, so the
    // null seen below was set by this call.
    Get<QuestEngine::AnimalWaypointAutoSetter>("/Herd/Empty").SetWaypoints();
    EXPECT_EQ(Get<Engine::AnimalAIControl>("/Herd/Goat").Target(), nullptr)
        << "an empty group gives no target";
    // Alone is at the root with no animal among its neighbours, which is reported by an exception
    // even though the group has no points to link either.
    EXPECT_THROW(Get<QuestEngine::AnimalWaypointAutoSetter>("/Alone").SetWaypoints(), std::runtime_error)
        << "no animal beside it to start";
}

}  // namespace
}  // namespace Tests
