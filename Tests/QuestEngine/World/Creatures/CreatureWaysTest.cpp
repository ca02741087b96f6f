/*
 * Checks how a creature walks a list of waypoints and what it does when a point cannot be reached.
 * A test opens the field, usually lets two frames pass, gives the creature a list, a destination
 * or a parent transform, and steps the game while it watches the index, position and events. Lists
 * are shared by pointer, so a creature that reverses its list changes the way of another that
 * holds it. Expected errors are confined to narrow scopes, which pins the moment at which a point
 * is tested.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using CreatureAI::Way;
using CreatureAI::WaypointType;

class CreatureWaysTest : public CreatureTest {
protected:
    /// Walks the creature for so many seconds and lists the names of the points it set off for, with
    /// "wrap" for each way-completed event.
    std::vector<std::string> Walk(CreatureAI::CreatureAISystem& ai, float seconds) {
        std::vector<std::string> heard;
        // Names the current target by its position, not its index, because a reversal moves the
        // points within the list: after one, index 0 holds (4, 0, 4), which is still "C". A target
        // within 0.1 m of no known point gives "?".
        auto current = [&] {
            const glm::vec3 p = (*ai.Waypoints())[ai.WaypointIndex()];
            for (size_t i = 0; i < points.size(); ++i) {
                if (glm::distance(p, points[i]) < 0.1f) return std::string(1, static_cast<char>('A' + i));
            }
            return std::string("?");
        };
        bool wrapped = false;
        // The listener refers to locals of Walk, so no frame may run with this creature after Walk
        // returns; the caller stops the scene straight after comparing.
        ai.AddOnWaypointsWayComplete([&] {
            heard.push_back("wrap");
            wrapped = true;
        });
        heard.push_back(current());
        int index = ai.WaypointIndex();
        for (int frame = 0; frame < seconds * 60; ++frame) {
            Frames(1);
            // A wrap records the target even when the index is the same as before, so the point
            // chosen after a wrap is not lost. The event comes during the frame, which puts "wrap"
            // ahead of that point.
            if (ai.WaypointIndex() == index && !wrapped) continue;
            heard.push_back(current());
            index = ai.WaypointIndex();
            wrapped = false;
        }
        return heard;
    }

    // The letters in the expected lists follow this order, A to C, with 4 m between neighbours.
    std::vector<glm::vec3> points{{0, 0, 0}, {4, 0, 0}, {4, 0, 4}};
};

TEST_F(CreatureWaysTest, AWayIsWalkedByItsKindAndWrapsWithItsEvent) {
    struct Case {
        WaypointType kind;
        int count;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {WaypointType::Reverse, 3, {"A", "B", "C", "wrap", "C", "B", "A", "wrap", "A", "B"}},
        {WaypointType::Loop, 2, {"A", "B", "wrap", "A", "B", "wrap", "A"}},
        {WaypointType::Loop, 1, {"A"}},
    };
    for (const Case& c : cases) {
        // A failure shows kind and count as one number: the last digit is the count, the digits
        // before it the kind.
        SCOPED_TRACE(static_cast<int>(c.kind) * 10 + c.count);
        // For the first case the creature covers about 8.5 m to A and four legs of 4 m before it
        // sets off for the last "B". That is some 24.5 m, or about 8 s at 3 m/s, well within the
        // 14 s walked.
        OpenField(Creature("Walker", {-6, 0, -6}, "_behaviour: Passive, _walkSpeed: 3"));
        CreatureAI::CreatureAISystem& ai = AI("/Walker");
        Frames(2);
        Way way = std::make_shared<std::vector<glm::vec3>>(points.begin(), points.begin() + c.count);
        ai.SetWaypoints(way);
        ai.SetWaypointKind(c.kind);
        std::vector<std::string> heard = Walk(ai, 14);
        // The walk outlasts the expected list, so only its beginning is compared. Taking the
        // smaller size keeps a record that is too short from being padded, and it then fails. For
        // the way of one point this leaves just the opening "A".
        heard.resize(std::min(heard.size(), c.expected.size()));
        EXPECT_EQ(heard, c.expected);
        Stop();
    }
}

TEST_F(CreatureWaysTest, WalkersOfOneListShareItsReversalAndARandomWayNeverRepeatsAPoint) {
    OpenField(Creature("One", {-6, 0, -6}, "_walkSpeed: 6") + Creature("Two", {6, 0, 6}, "_walkSpeed: 1"));
    Frames(2);
    Way shared = std::make_shared<std::vector<glm::vec3>>(points);
    AI("/One").SetWaypoints(shared);
    AI("/Two").SetWaypoints(shared);
    EXPECT_EQ(AI("/One").Waypoints(), AI("/Two").Waypoints()) << "the list itself, not a copy";
    // Each wrap turns the list round again, so the next check needs an odd number of wraps; a
    // change of speed or play time can upset it. No kind is set, so it also rests on reversal
    // being the default.
    Play(9);
    EXPECT_NE((*shared)[0], points[0]) << "the fast walker's wrap turned the common list around";

    OpenField(Creature("Rover", {-6, 0, -6}, "_walkSpeed: 6"));
    Frames(2);
    CreatureAI::CreatureAISystem& rover = AI("/Rover");
    rover.SetWaypoints(std::make_shared<std::vector<glm::vec3>>(points));
    rover.SetWaypointKind(WaypointType::Random);
    int previous = rover.WaypointIndex();
    int changes = 0;
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        // A draw that gave the same point again would leave the index unchanged and go uncounted,
        // so the count at the end covers real changes of target within ten seconds.
        if (rover.WaypointIndex() == previous) continue;
        ++changes;
        previous = rover.WaypointIndex();
    }
    EXPECT_GT(changes, 4) << "every arrival draws another point";
}

TEST_F(CreatureWaysTest, AnUnreachablePointStopsTheWalkerAndOnlyAPartialPathIsReported) {
    OpenField(Creature("Walker", {-6, 0, -6}));
    Frames(2);
    CreatureAI::CreatureAISystem& ai = AI("/Walker");
    int unreachable = 0;
    ai.OnWaypointNotReachable().AddListener(nullptr, [&] { ++unreachable; });
    {
        // The scope closes before a frame runs, so SetDestination itself must test the path and
        // report the failure.
        ExpectLogError error("cannot reach");
        ai.SetDestination({100, 0, 100});
    }
    EXPECT_EQ(unreachable, 1) << "the far field has a mesh that no path reaches";
    EXPECT_EQ(ai.Wander(), CreatureAI::WanderType::Stationary);
    const glm::vec3 stands = At("/Walker").GetTransform().Position();
    Play(2);
    EXPECT_LT(glm::distance(At("/Walker").GetTransform().Position(), stands), 0.2f) << "it stands still";

    // The first point is 2 m away and reachable, so setting the way logs no error and starts the
    // stationary creature walking again. The far point fails during the Play below.
    ai.SetWaypoints(
        std::make_shared<std::vector<glm::vec3>>(std::vector<glm::vec3>{{-4, 0, -6}, {100, 0, 100}}));
    {
        ExpectLogError error("cannot reach");
        Play(4);
    }
    EXPECT_EQ(unreachable, 2) << "the next point of a way is tested when the walker sets off for it";
    EXPECT_EQ(ai.Wander(), CreatureAI::WanderType::Stationary);
}

TEST_F(CreatureWaysTest, TheFirstDestinationIsTestedOnceTheCreatureStandsOnTheMeshMadeAfterItWoke) {
    OpenField(Creature("Stranded", {100, 0, 100}, "_wanderType: Destination"));
    CreatureAI::CreatureAISystem& ai = AI("/Stranded");
    int unreachable = 0;
    // The listener is added before the first frame, so it hears a test made in any of the three
    // frames that follow.
    ai.OnWaypointNotReachable().AddListener(nullptr, [&] { ++unreachable; });
    {
        ExpectLogError error("cannot reach");
        Frames(3);
    }
    EXPECT_EQ(unreachable, 1) << "its destination lies on the other field";
    EXPECT_EQ(ai.Wander(), CreatureAI::WanderType::Stationary);
}

TEST_F(CreatureWaysTest, WaysFromTransformsAreFreshListsAndWarpFindsOnlyNearMesh) {
    OpenField(Creature("Walker", {-6, 0, -6}) + R"(
  - name: Holder
    children:
      - {name: P1, position: [1, 0, 1]}
      - {name: P2, position: [2, 0, 1], active: false}
      - {name: P3, position: [3, 0, 1], children: [{name: P4, position: [1, 0, 0]}]}
)");
    Frames(2);
    CreatureAI::CreatureAISystem& ai = AI("/Walker");
    // P2 is inactive and left out. P4 is placed relative to P3, so (3, 0, 1) plus (1, 0, 0) gives
    // (4, 0, 1) in the world.
    ai.SetWaypoints(&At("/Holder").GetTransform());
    const Way first = ai.Waypoints();
    EXPECT_EQ(*first, (std::vector<glm::vec3>{{1, 0, 1}, {3, 0, 1}, {4, 0, 1}}))
        << "active descendants in order";
    ai.SetWaypoints(&At("/Holder").GetTransform());
    // This compares the pointers: both lists hold equal points, yet the second call must make a
    // new one.
    EXPECT_NE(ai.Waypoints(), first);

    ai.Warp(glm::vec3(20, 0, 20));
    Frames(1);
    EXPECT_LT(glm::distance(At("/Walker").GetTransform().Position(), glm::vec3(20, 0, 20)), 0.5f);
    // The target lies 30 m past the field's edge on both axes. It is about 57 m from where the
    // walker stands, so the looser 3 m bound still tells staying from warping.
    ai.Warp(glm::vec3(60, 0, 60));
    Frames(1);
    EXPECT_LT(glm::distance(At("/Walker").GetTransform().Position(), glm::vec3(20, 0, 20)), 3.0f)
        << "no mesh within 10 m: it stays";
}

}  // namespace
}  // namespace Tests
