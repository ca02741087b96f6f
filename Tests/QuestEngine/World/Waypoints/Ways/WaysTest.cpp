/*
 * Checks how walking creatures are given their ways: by triggers, by a network of gates, and by
 * crossings between such a network and the open world. A creature's explorer passes on the report
 * that its way is complete or cannot be reached, and a network that listens to it answers with a
 * new way. Ways are shared lists of positions, so the tests compare the pointer to see whether a
 * new one came and the points to see where it leads. Choices among several gates or groups are
 * checked by rules that hold for whichever is dealt, such as no repeat in a row.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "QuestEngine/World/Waypoints/WaypointsGroup.h"
#include "QuestEngine/World/Waypoints/Ways/Crossway.h"
#include "QuestEngine/World/Waypoints/Ways/Explorer.h"
#include "QuestEngine/World/Waypoints/Ways/InternalWaypoints.h"
#include "QuestEngine/World/Waypoints/Ways/WaypointTriggers.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Points = std::vector<glm::vec3>;

/// Within a millimetre, point by point.
bool Near(const Points& a, const Points& b) {
    // Sizes are compared first, as the loop indexes both lists by the length of the first.
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (glm::distance(a[i], b[i]) > 1e-3f) return false;
    }
    return true;
}

/// Creatures that each carry an explorer, on the creature tests' field.
class WaysTest : public CreatureTest {
protected:
    // The explorer line is pasted into each creature's list of components, so its indentation has
    // to match that list.
    void OpenWays(const std::string& more) { OpenField(more, "    - Explorer: {}\n"); }
    QuestEngine::Explorer& Walker(const std::string& path) { return Get<QuestEngine::Explorer>(path); }
    // Copies the points out of the shared way, so a result stays as it was when the creature gets
    // another way. The creature must hold a way, even an empty one, since the pointer is
    // dereferenced.
    Points WayOf(const std::string& path) { return *AI(path).Waypoints(); }
    Points PositionsOf(const std::vector<std::string>& paths) {
        Points points;
        for (const std::string& path : paths)
            points.push_back(At(path).GetTransform().Position());
        return points;
    }
    glm::vec3 In(const std::string& gate) { return Get<QuestEngine::InOutWaypointPair>(gate).InPoint(); }
    glm::vec3 Out(const std::string& gate) { return Get<QuestEngine::InOutWaypointPair>(gate).OutPoint(); }
};

// Three gates 2 m deep: two facing +x on either side of the origin, one facing +z ahead of it.
const char* network = R"(
  - name: Net
    components:
      - InternalWaypoints:
          _lastPair: /Net/G2
          _pairs: [/Net/G0, /Net/G1, /Net/G2]
          _explorers: [/E0, /E1, /E2, /E3]
    children:
      - {name: G0, position: [-8, 0, 0], rotation: [0, 90, 0], components: [{InOutWaypointPair: {_distanceBetween: 2}}]}
      - {name: G1, position: [8, 0, 0], rotation: [0, 90, 0], components: [{InOutWaypointPair: {_distanceBetween: 2}}]}
      - {name: G2, position: [0, 0, 8], components: [{InOutWaypointPair: {_distanceBetween: 2}}]}
)";

TEST_F(WaysTest, ATriggerTurnsItsSharedGroupToTheWalkersNearerEndAndABagNeverRepeatsAGroup) {
    // East and East2 stand near C at x 10 and West near A at x -10, which decides the end that
    // each of them starts from.
    OpenWays(Creature("East", {12, 0, 2}) + Creature("East2", {11, 0, -2}) + Creature("West", {-12, 0, 1}) +
             R"(
  - name: Group
    components: [{WaypointsSystemTool.WaypointsGroup: {_waypoints: [/Group/A, /Group/B, /Group/C]}}]
    children:
      - {name: A, position: [-10, 0, 0]}
      - {name: B, position: [0, 0, 0]}
      - {name: C, position: [10, 0, 0]}
  - name: Pair
    components: [{WaypointsSystemTool.WaypointsGroup: {_waypoints: [/Pair/D, /Pair/E]}}]
    children:
      - {name: D, position: [0, 0, -10]}
      - {name: E, position: [0, 0, 10]}
  - name: Bare
    components: [{WaypointsSystemTool.WaypointsGroup: {}}]
  - name: Trigger
    components: [{WaypointTrigger: {_ways: [/Group]}}]
  - name: Bag
    components: [{InternalWaypointTrigger: {_ways: [/Group, /Pair]}}]
  - name: Broken
    components: [{WaypointTrigger: {_ways: [/Bare]}}]
  - name: Rock
)");
    // The creatures get two frames before anything is asked of them.
    Frames(2);
    auto& trigger = Get<QuestEngine::WaypointTrigger>("/Trigger");
    auto names = [this] {
        std::vector<std::string> listed;
        for (const auto& point : Get<WaypointsSystemTool::WaypointsGroup>("/Group").Waypoints())
            listed.push_back(point->Name());
        return listed;
    };
    // An entity without a creature and a null entity are both passed over, without turning the
    // group.
    trigger.OnEnter(&At("/Rock"));
    trigger.OnEnter(nullptr);
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"})) << "no creature, nothing happens";

    // East at (12, 0, 2) is about 3 from C and 22 from A, so the list is turned to begin at C. It
    // is the list alone that turns here, while the group's own revers takes the children along.
    trigger.OnEnter(&At("/East"));
    EXPECT_EQ(names(), (std::vector<std::string>{"C", "B", "A"})) << "the group's own list turned round";
    EXPECT_EQ(WayOf("/East"), PositionsOf({"/Group/C", "/Group/B", "/Group/A"}));
    EXPECT_EQ(At("/Group").Children().front()->Name(), "A") << "the children keep their order";
    // C is the nearer end for this walker too and already comes first, so the list must not turn
    // again. A trigger that reversed on each entry would fail here.
    trigger.OnEnter(&At("/East2"));
    EXPECT_EQ(WayOf("/East2"), PositionsOf({"/Group/C", "/Group/B", "/Group/A"}))
        << "the next walker at the same end finds it as it now stands";
    // From x -12 the nearer end is A, so the same list turns back and the creature is set walking
    // along it.
    trigger.OnEnter(&At("/West"));
    EXPECT_EQ(names(), (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(AI("/West").Wander(), CreatureAI::WanderType::Waypoints);

    auto& bag = Get<QuestEngine::InternalWaypointTrigger>("/Bag");
    // The groups have 3 and 2 points, so the length of the way tells which was dealt. No group has
    // length 0, so the first entry passes whichever comes.
    size_t previous = 0;
    for (int enter = 0; enter < 8; ++enter) {
        bag.OnEnter(&At("/West"));
        const size_t length = WayOf("/West").size();
        EXPECT_NE(length, previous) << "enter " << enter << " got the group of the one before";
        previous = length;
    }

    EXPECT_THROW(Get<QuestEngine::WaypointTrigger>("/Broken").OnEnter(&At("/West")), std::runtime_error)
        << "a group without points is a fault of the scene, not a way";
}

TEST_F(WaysTest, ANetworkStartsOneExplorerPerGateAndBringsEachBackToTheGateItsFirstWayEnded) {
    // E0, E1 and E2 each stand beside one gate, in the order of the gates, while E3 is far from
    // all of them. The higher speed lets E0 finish several ways within the time allowed below.
    OpenWays(Creature("E0", {-10, 0, 1}, "_walkSpeed: 6") + Creature("E1", {10, 0, 1}) +
             Creature("E2", {1, 0, 10}) + Creature("E3", {0, 0, -12}) + network);
    Frames(2);
    const std::vector<std::string> gates{"/Net/G0", "/Net/G1", "/Net/G2"};
    std::string ends[3];
    // A way has four points: in and out of the first gate, then out and in of the last, so the
    // creature comes back through that one from its far side.
    for (int i = 0; i < 3; ++i) {
        const Points way = WayOf("/E" + std::to_string(i));
        ASSERT_EQ(way.size(), 4u);
        EXPECT_EQ(way[0], In(gates[i])) << "into the nearest gate";
        EXPECT_EQ(way[1], Out(gates[i]));
        // Which gate ends the way is left to chance, so it is looked up from the last two points.
        // The name stays empty if none matches, which the check after the loop reports.
        for (const std::string& gate : gates) {
            if (way[2] == Out(gate) && way[3] == In(gate)) ends[i] = gate;
        }
        EXPECT_NE(ends[i], "");
        EXPECT_NE(ends[i], gates[i]) << "back through another gate";
    }
    EXPECT_TRUE(WayOf("/E3").empty()) << "more explorers than gates: the last one waits for a crossing";
    // An event without listeners shows that the network has not taken this explorer on yet.
    EXPECT_TRUE(Walker("/E3").OnWaypointsWayComplete().Empty());

    // Each new way is turned round by the wrap that asked for it, so it runs out to another gate
    // and back to where the first one ended.
    const CreatureAI::Way first = AI("/E0").Waypoints();
    CreatureAI::Way seen = first;
    int ways = 0;
    // The bound is 2400 frames, forty seconds at 60 a second. The loop ends sooner, in the very
    // frame that brings the third new way.
    for (int frame = 0; frame < 60 * 40 && ways < 3; ++frame) {
        Frames(1);
        // Compares the pointers and not the points, so a new way is noticed even if it runs
        // through the same gates.
        if (AI("/E0").Waypoints() == seen) continue;
        seen = AI("/E0").Waypoints();
        ++ways;
        const Points way = *seen;
        ASSERT_EQ(way.size(), 4u);
        // Say the first way ended at G1. The next is made from G1 to some gate X as in G1, out G1,
        // out X, in X. Turned round it reads in X, out X, out G1, in G1, so it ends at G1 again,
        // and so does each one after it.
        EXPECT_EQ(way[2], Out(ends[0])) << "way " << ways;
        EXPECT_EQ(way[3], In(ends[0])) << "way " << ways;
        EXPECT_NE(way[0], In(ends[0])) << "way " << ways;
    }
    EXPECT_EQ(ways, 3) << "three wraps in forty seconds";
    // No frame has run since the third way arrived, so the creature is still heading for its first
    // point.
    EXPECT_EQ(AI("/E0").WaypointIndex(), 0);
}

TEST_F(WaysTest, AnUnreachableGateBringsANewWayInANetworkButNothingOnAWorldWay) {
    // The second gate of the network lies at (100, 0, 100), which the creature cannot reach, so
    // the way from Near to Far must fail at its third point.
    OpenWays(Creature("Inside", {-10, 0, 1}, "_walkSpeed: 6") +
             Creature("Outside", {0, 0, -10}, "_walkSpeed: 6") +
             R"(
  - name: Net
    components:
      - InternalWaypoints: {_pairs: [/Net/Near, /Net/Far], _explorers: [/Inside]}
    children:
      - {name: Near, position: [-8, 0, 0], rotation: [0, 90, 0], components: [{InOutWaypointPair: {_distanceBetween: 2}}]}
      - {name: Far, position: [100, 0, 100], components: [{InOutWaypointPair: {_distanceBetween: 2}}]}
)");
    // Declared before the first frame and kept to the end of the test, so that it covers all the
    // attempts.
    AllowLogErrors unreachable;  // each attempt on the far field is logged by the creature
    Frames(2);
    const CreatureAI::Way first = AI("/Inside").Waypoints();
    int reports = 0;
    // Outside belongs to no network, so this counter is the only listener here and gives the
    // explorer nothing new to walk.
    Walker("/Outside").OnWaypointsWayComplete().Add([&](QuestEngine::Explorer*) { ++reports; });
    // The first point is 4 m from the creature and can be reached, the second cannot. The report
    // therefore comes in the middle of a way, with the third point never tried.
    const auto worldWay = std::make_shared<Points>(Points{{0, 0, -6}, {100, 0, 100}, {0, 0, -12}});
    Walker("/Outside").SetWaypoints(worldWay);
    Play(6);

    // Being stopped short is answered like a finished way: the network hands out another one, and
    // the creature goes on wandering along waypoints.
    EXPECT_NE(AI("/Inside").Waypoints(), first) << "the report brought the network's next way";
    EXPECT_EQ(AI("/Inside").Wander(), CreatureAI::WanderType::Waypoints);
    EXPECT_EQ(reports, 1) << "the explorer passes the report on";
    // Without an answer the creature stands still, yet it keeps the way it was given, as the next
    // check shows.
    EXPECT_EQ(AI("/Outside").Wander(), CreatureAI::WanderType::Stationary) << "and no one answers it";
    EXPECT_EQ(AI("/Outside").Waypoints(), worldWay);
}

TEST_F(WaysTest, AnExplorerDisabledOnceStaysSilent) {
    OpenWays(Creature("Walker", {0, 0, 0}));
    Frames(2);
    QuestEngine::Explorer& walker = Walker("/Walker");
    int reports = 0;
    walker.OnWaypointsWayComplete().Add([&](QuestEngine::Explorer* explorer) {
        EXPECT_EQ(explorer, &walker);
        ++reports;
    });
    // The creature's event is raised by hand, so the relay through the explorer is tested without
    // a walk. The explorer hands itself on as the argument, which tells a listener who reports.
    AI("/Walker").OnWaypointNotReachable().Invoke();
    EXPECT_EQ(reports, 1);
    // Disabling cuts the link to the creature's event, and enabling does not restore it. Of the
    // three reports only the first gets through, so the count stays at 1.
    walker.SetEnabled(false);
    AI("/Walker").OnWaypointNotReachable().Invoke();
    walker.SetEnabled(true);
    AI("/Walker").OnWaypointNotReachable().Invoke();
    EXPECT_EQ(reports, 1);
}

TEST_F(WaysTest, CrossingsMoveExplorersBetweenNetworkAndWorldAndPickWorldWaysByTheWayCameBy) {
    // E3 is at (-21, 0, -8), close to B2 at z -10 and farther from B1 at z -20, so WorldB is
    // walked from B2. E0 is nearer to W1 than to the other end of WorldA.
    OpenWays(Creature("E0", {-10, 0, 1}) + Creature("E1", {10, 0, 1}) + Creature("E2", {1, 0, 10}) +
             Creature("E3", {-21, 0, -8}) + network + R"(
  - name: WorldA
    children:
      - {name: W1, position: [20, 0, 20]}
      - {name: W2, position: [24, 0, 20], active: false}
      - {name: W3, position: [28, 0, 20], children: [{name: W4, position: [0, 0, 4]}]}
  - name: WorldB
    children:
      - {name: B1, position: [-20, 0, -20]}
      - {name: B2, position: [-20, 0, -10]}
  - name: Gate
    components: [{Crossway: {_internalWaypoints: /Net, _worldWays: [/WorldA]}}]
  - name: Lone
    components: [{Crossway: {_worldWays: [/WorldB]}}]
  - name: Fork
    components: [{Crossway: {_worldWays: [/WorldA, /WorldB]}}]
  - name: Rock
)");
    Frames(2);
    QuestEngine::Explorer& explorer = Walker("/E0");
    auto& gate = Get<QuestEngine::Crossway>("/Gate");
    // An entity without an explorer may enter a crossing and is passed over.
    gate.OnEneter(&At("/Rock"));

    // The first crossing leads out of the network into the world. The inactive W2 is left out and
    // W4 counts though it is a grandchild, standing at (28, 0, 24) through its parent.
    gate.OnEneter(&At("/E0"));
    EXPECT_TRUE(explorer.InWorld());
    EXPECT_TRUE(explorer.OnWaypointsWayComplete().Empty()) << "it left the network";
    EXPECT_EQ(WayOf("/E0"), PositionsOf({"/WorldA/W1", "/WorldA/W3", "/WorldA/W3/W4"}))
        << "the holder's active descendants, from the nearer end";
    EXPECT_EQ(explorer.LastWorldWayHolder(), &At("/WorldA").GetTransform());

    // The network's own way maker goes on from where its last way ended.
    auto& net = Get<QuestEngine::InternalWaypoints>("/Net");
    // Both calls stand in one declaration but run in order, since each initializer is complete
    // before the next begins. The second way can therefore be held against the first.
    const Points one = net.GetWay(), two = net.GetWay();
    EXPECT_EQ(one[0], In("/Net/G2"));
    EXPECT_EQ(one[1], Out("/Net/G2"));
    // A way ends at the in point of its last gate, and the next one begins at the in point of that
    // same gate, so the ways join without a gap.
    EXPECT_EQ(two[0], one[3]) << "the end of one is the start of the next";
    EXPECT_NE(two[3], one[3]) << "the bag never deals one gate twice in a row";

    // The second crossing leads back into the network. No frame has run since the first, so E0
    // still stands by G0 and starts from there, and not from where the network's last way ended.
    gate.OnEneter(&At("/E0"));
    EXPECT_FALSE(explorer.InWorld());
    // Exactly one listener, so leaving and returning has not doubled the subscription. Two would
    // ask for two ways on one report.
    EXPECT_EQ(explorer.OnWaypointsWayComplete().Count(), 1u) << "back in the network";
    ASSERT_EQ(WayOf("/E0").size(), 4u);
    EXPECT_EQ(WayOf("/E0")[0], In("/Net/G0"));
    gate.OnEneter(&At("/E0"));
    EXPECT_TRUE(explorer.InWorld());

    // Without a network the explorer stays where it is as far as InWorld goes; with one world way
    // it is sent back along it, from the end it stands at.
    auto& lone = Get<QuestEngine::Crossway>("/Lone");
    // The creature does not move between the passes, so both must start at B2. A crossing that
    // merely turned the previous way round would give B1 first in the second pass.
    for (int pass = 0; pass < 2; ++pass) {
        lone.OnEneter(&At("/E3"));
        EXPECT_EQ(WayOf("/E3"), PositionsOf({"/WorldB/B2", "/WorldB/B1"})) << "pass " << pass;
        EXPECT_FALSE(Walker("/E3").InWorld());
    }
    // E3 came by WorldB last, so with two ways on offer the first pass has to take WorldA, the
    // next WorldB and so on. Excluding the last way leaves one candidate each time, which makes
    // the outcome certain.
    auto& fork = Get<QuestEngine::Crossway>("/Fork");
    for (int pass = 0; pass < 4; ++pass) {
        fork.OnEneter(&At("/E3"));
        EXPECT_EQ(Walker("/E3").LastWorldWayHolder(),
                  &At(pass % 2 == 0 ? "/WorldA" : "/WorldB").GetTransform())
            << "never the way it came by, pass " << pass;
    }
}

TEST_F(WaysTest, TheAuthoringOperationsPlaceNameAndGatherFromTheScene) {
    // The creatures' names mix capitals, underscores, digits and a lower-case start, for the
    // renaming at the end. Park lists its explorers but no gates, which are to be gathered from
    // the hierarchy.
    OpenWays(Creature("WolfCharacterBlack_01", {-20, 0, -20}) + Creature("BrownAlpacaMother2", {20, 0, -20}) +
             Creature("redFoxCub", {20, 0, 20}) + R"(
  - name: Park
    components:
      - InternalWaypoints: {_explorers: [/WolfCharacterBlack_01, /BrownAlpacaMother2, /redFoxCub]}
    children:
      - {name: G0, position: [-8, 0, 0], rotation: [0, 90, 0], components: [{InOutWaypointPair: {_distanceBetween: 4}}]}
      - {name: Off, active: false, components: [{InOutWaypointPair: {}}]}
      - {name: Row, children: [{name: G1, position: [8, 0, 0], components: [{InOutWaypointPair: {}}]}]}
  - name: Here
  - name: There
  - name: Gate
    components: [{Crossway: {_internalWaypoints: /Park, _worldWays: [/Here, /There]}}]
  - name: Plain
    components: [{Crossway: {_worldWays: [/There]}}]
)");
    Frames(2);
    auto& park = Get<QuestEngine::InternalWaypoints>("/Park");
    // G0 stands at x -8 with a depth of 4, so its points are at -8 - 2 = -10 and -8 + 2 = -6.
    EXPECT_TRUE(Near({In("/Park/G0"), Out("/Park/G0")}, {{-10, 0, 0}, {-6, 0, 0}}))
        << "half the depth behind and ahead of a gate facing +x";
    // G1 is not turned, so it faces +z, and its points half a unit from the centre show a default
    // depth of 1. The end gate gives its out point first, z 0.5, then its in point, z -0.5.
    EXPECT_TRUE(Near(
        QuestEngine::InternalWaypoints::GetWayByStartEnd(Get<QuestEngine::InOutWaypointPair>("/Park/G0"),
                                                         Get<QuestEngine::InOutWaypointPair>("/Park/Row/G1")),
        {{-10, 0, 0}, {-6, 0, 0}, {8, 0, 0.5f}, {8, 0, -0.5f}}))
        << "in and out of the start, then back through the end from its far side";

    // Has to come before the explorers are placed, as the scene gives Park no gates. It finds G0
    // and the nested G1 and leaves out the inactive Off, so there are two gates for three
    // explorers.
    park.ValidatePairs();
    park.SetExplorers();
    EXPECT_LT(glm::distance(At("/WolfCharacterBlack_01").GetTransform().Position(), glm::vec3(-10, 0, 0)),
              0.3f)
        << "the active gates in hierarchy order, the first explorer at the first one's in point";
    EXPECT_LT(glm::distance(At("/BrownAlpacaMother2").GetTransform().Position(), glm::vec3(8, 0, -0.5f)),
              0.3f);
    // Explorers and gates are matched by their place in the lists, so the third explorer has no
    // gate and stays where the scene put it.
    EXPECT_LT(glm::distance(At("/redFoxCub").GetTransform().Position(), glm::vec3(20, 0, 20)), 0.3f)
        << "no third gate";

    // The display name comes from the entity's name: Character, the colours Black and Brown and
    // the numbers are dropped, and the rest is split at capitals. The lower-case red stays.
    park.RenemaCreature();
    EXPECT_EQ(AI("/WolfCharacterBlack_01").DisplayName(), "Wolf");
    EXPECT_EQ(AI("/BrownAlpacaMother2").DisplayName(), "Alpaca Mother");
    EXPECT_EQ(AI("/redFoxCub").DisplayName(), "red Fox Cub");

    // The entity is held by reference because validating renames it, after which the path /Gate
    // would not find it.
    Engine::Entity& gate = At("/Gate");
    gate.GetComponent<QuestEngine::Crossway>()->ValidateName();
    // The name is made of the network's name and the instance ids of the world ways in their
    // listed order.
    EXPECT_EQ(gate.Name(), "Crossway_Park_" + std::to_string(At("/Here").InstanceId()) + "_" +
                               std::to_string(At("/There").InstanceId()));
    Engine::Entity& plain = At("/Plain");
    plain.GetComponent<QuestEngine::Crossway>()->ValidateName();
    // Without a network its part is left out together with its underscore, so no empty piece
    // remains in the name.
    EXPECT_EQ(plain.Name(), "Crossway_" + std::to_string(At("/There").InstanceId()));
}

}  // namespace
}  // namespace Tests
