/*
 * Checks the editing operations on a group of waypoints and the ray casters that the waypoint tool
 * places points with. A group keeps an ordered list of transforms while the same points are
 * children of its entity, so the tests compare the names of both after inserting, deleting,
 * reversing and gathering. The expected positions follow from the neighbours in the list, or from
 * a point's facing and radius at either end. Removal of an entity shows among the children only
 * after a frame, though the list changes at once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Values/Math.h"
#include "QuestEngine/World/Waypoints/CheckPoint.h"
#include "QuestEngine/World/Waypoints/Raycasters.h"
#include "QuestEngine/World/Waypoints/WaypointsGroup.h"
#include "QuestEngine/World/Waypoints/WaypointsSystem.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {
namespace {

using WaypointsSystemTool::CheckPoint;
using WaypointsSystemTool::WaypointsGroup;

// A way of three points along z; the last one faces +x.
const char* wayScene = R"(
entities:
  - name: Way
    components:
      - WaypointsGroup: {_waypoints: [/Way/A, /Way/B, /Way/C]}
    children:
      - {name: A, position: [0, 0, 0], components: [{CheckPoint: {}}]}
      - {name: B, position: [0, 0, 10], components: [{CheckPoint: {}}]}
      - {name: C, position: [0, 0, 20], rotation: [0, 90, 0], components: [{CheckPoint: {_radius: {ConstantValue: 1.5}}}]}
  - name: Empty
    components: [{WaypointsGroup: {}}]
)";

class WaypointsTest : public WorldTest {
protected:
    WaypointsGroup& Way() { return Get<WaypointsGroup>("/Way"); }
    /// The names of the list, then those of the children, to see that both agree.
    std::vector<std::string> ListNames(WaypointsGroup& group) {
        // An empty reference is listed as a dash rather than skipped, so a dead entry left in the
        // list makes a comparison fail instead of going unseen.
        std::vector<std::string> names;
        for (const auto& point : group.Waypoints())
            names.push_back(point ? point->Name() : "-");
        return names;
    }
    std::vector<std::string> ChildNames(const std::string& path) {
        std::vector<std::string> names;
        for (const auto& child : At(path).Children())
            names.push_back(child->Name());
        return names;
    }
    glm::vec3 PositionAt(WaypointsGroup& group, size_t index) {
        // The checked access throws for an index past the end, so a point that was not added fails
        // the test instead of reading foreign memory.
        return group.Waypoints().at(index)->Position();
    }
};

// A quaternion and its negative stand for the same rotation, hence the absolute value. For unit
// quaternions the dot product is the cosine of half the angle between them, so 0.9999 allows about
// 1.6 degrees.
bool near(glm::quat a, glm::quat b) {
    return std::abs(glm::dot(a, b)) > 0.9999f;
}

void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    // The position is printed because a bare distance would not tell which axis is off.
    EXPECT_NEAR(glm::distance(actual, expected), 0, 1e-4f) << actual.x << " " << actual.y << " " << actual.z;
}

TEST_F(WaypointsTest, NewPointsGoBetweenNeighboursOrTwoRadiiPastTheEnds) {
    Open(wayScene);
    auto& a = Get<CheckPoint>("/Way/A");
    auto& c = Get<CheckPoint>("/Way/C");
    EXPECT_EQ(a.MyGroup(), &Way());

    c.AddAfter();  // the last point faces +x: three units ahead with its radius of 1.5
    ASSERT_EQ(Way().Waypoints().size(), 4u);
    ExpectNear(PositionAt(Way(), 3), {3, 0, 20});
    a.AddAfter();  // halfway to B, at index 1
    ExpectNear(PositionAt(Way(), 1), {0, 0, 5});
    a.AddBefore();  // the first faces +z: two units behind
    ExpectNear(PositionAt(Way(), 0), {0, 0, -2});
    Get<CheckPoint>("/Way/B").AddBefore();  // B is now at index 3, after the point at z 5
    ExpectNear(PositionAt(Way(), 3), {0, 0, 7.5f});

    ASSERT_EQ(Way().Waypoints().size(), 7u);
    EXPECT_EQ(ListNames(Way()), ChildNames("/Way")) << "the children follow the list";
    Engine::Transform& added = *Way().Waypoints()[2];  // the copy of A at z 5
    // A copy is named after its original plus its own instance id, which keeps siblings apart when
    // they are looked up by path.
    EXPECT_EQ(added.Name(), "A" + std::to_string(added.GetEntity().InstanceId()));
    EXPECT_TRUE(near(added.Rotation(), Engine::QuaternionIdentity()));
    EXPECT_FLOAT_EQ(Way().Waypoints()[6]->GetEntity().GetComponent<CheckPoint>()->Radius(), 1.5f)
        << "a copy keeps the look of its original";
}

TEST_F(WaypointsTest, DeleteLeavesTheDyingPointOutAtOnce) {
    Open(wayScene);
    Get<CheckPoint>("/Way/B").Delete();
    EXPECT_EQ(ListNames(Way()), (std::vector<std::string>{"A", "C"}));
    // The deleted entity is still to be taken out of the hierarchy, so the children are compared
    // only after a frame, while the list above was right without one.
    Frames(1);
    EXPECT_EQ(ChildNames("/Way"), (std::vector<std::string>{"A", "C"}));
}

TEST_F(WaypointsTest, ReversingTurnsTheListAndTheChildrenAround) {
    Open(wayScene);
    // Held as a reference across the reversal, so that its address can be compared with that of
    // the list afterwards.
    std::vector<Engine::Ref<Engine::Transform>>& shared = Way().Waypoints();
    Way().revers();
    EXPECT_EQ(ListNames(Way()), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(ChildNames("/Way"), (std::vector<std::string>{"C", "B", "A"}));
    EXPECT_EQ(&shared, &Way().Waypoints()) << "reversed in place, for those holding the list";

    // List and children both run C, B, A by now, so validating has to leave that order alone and
    // not bring back A, B, C.
    Way().ValidateWaypoints();
    EXPECT_EQ(ListNames(Way()), (std::vector<std::string>{"C", "B", "A"}));
}

TEST_F(WaypointsTest, AddedPointsStartAtTheOriginThenFollowTheLastOne) {
    Open(wayScene);
    auto& group = Get<WaypointsGroup>("/Empty");
    // The group is moved away from the origin so that the world origin differs from the group's
    // own position. The first point must land on the former.
    At("/Empty").GetTransform().SetPosition({5, 0, 5});
    group.RemoveWaypoints();  // nothing to remove
    group.AddWaypoint();
    ASSERT_EQ(group.Waypoints().size(), 1u);
    auto& first = *group.Waypoints()[0]->GetEntity().GetComponent<CheckPoint>();
    ExpectNear(first.GetTransform().Position(), {0, 0, 0});
    EXPECT_EQ(first.Name(), "Waypoint" + std::to_string(first.GetEntity().InstanceId()));
    EXPECT_EQ(first.Color(), Engine::Color::White);
    EXPECT_FLOAT_EQ(first.Radius(), 1);
    EXPECT_FALSE(first.Wire());

    // Position, radius and colour are set to values other than the defaults, so that finding them
    // on the second point shows they were taken from the first.
    first.GetTransform().SetPosition({1, 2, 3});
    first.SetRadius(4);
    first.SetColor(Engine::Color::Red);
    group.AddWaypoint();
    auto& second = *group.Waypoints()[1]->GetEntity().GetComponent<CheckPoint>();
    ExpectNear(second.GetTransform().Position(), {1, 2, 3});
    EXPECT_FLOAT_EQ(second.Radius(), 4);
    EXPECT_EQ(second.Color(), Engine::Color::Red);
    second.SetWire(true);
    EXPECT_FALSE(first.Wire()) << "each point has its own flag";

    // Kept only to compare addresses. The entity behind it is gone after the frame below, so it
    // must not be dereferenced there.
    Engine::Entity* last = &second.GetEntity();
    // In spite of the plural name, one call takes away a single point, the last one: two become
    // one.
    group.RemoveWaypoints();
    Frames(1);
    EXPECT_EQ(group.Waypoints().size(), 1u);
    EXPECT_EQ(ChildNames("/Empty"), (std::vector<std::string>{first.Name()}));
    EXPECT_NE(last, &first.GetEntity());
}

TEST_F(WaypointsTest, InitGathersLoosePointsUnderTheGroup) {
    // The scene text ends inside its list of entities, so further entries can be appended as long
    // as they keep the same indentation.
    Open(wayScene + std::string(R"(
  - {name: P, position: [0, 0, 0]}
  - {name: Q, position: [4, 2, 6]}
)"));
    // The references are taken before Init, because it renames the group and moves both points
    // under it, after which the old paths no longer find them.
    auto& group = Get<WaypointsGroup>("/Empty");
    Engine::Transform& p = At("/P").GetTransform();
    Engine::Transform& q = At("/Q").GetTransform();
    group.Init({Engine::Ref<Engine::Transform>(&p), Engine::Ref<Engine::Transform>(&q)}, "Waypoint");
    EXPECT_EQ(group.Name(), "WaypointsGroup" + std::to_string(group.GetEntity().InstanceId()));
    // The group goes to the middle of its points: (0, 0, 0) and (4, 2, 6) give (2, 1, 3). Q keeps
    // its world position although its parent now stands elsewhere.
    ExpectNear(group.GetTransform().Position(), {2, 1, 3});
    EXPECT_EQ(ChildNames("/" + group.Name()), (std::vector<std::string>{"P", "Q"}));
    ExpectNear(q.Position(), {4, 2, 6});
    EXPECT_EQ(ListNames(group), (std::vector<std::string>{"P", "Q"}));
}

TEST_F(WaypointsTest, AligningTurnsEachPointTowardItsNeighbour) {
    Open(wayScene);
    Way().AlignWaypointsRotation();
    // The first point looks ahead to the second, and each later one looks back to the point before
    // it. That is why B and C both face -z.
    ExpectNear(At("/Way/A").GetTransform().Forward(), {0, 0, 1});
    ExpectNear(At("/Way/B").GetTransform().Forward(), {0, 0, -1});
    ExpectNear(At("/Way/C").GetTransform().Forward(), {0, 0, -1});

    Way().SetActive(false);
    // ActiveSelf is B's own flag, not one inherited from its parent, so this passes only if the
    // group switches its points themselves.
    EXPECT_FALSE(At("/Way/B").ActiveSelf());
}

TEST_F(WaypointsTest, TheToolFindsItsRayCasterAndStepsItsSpacing) {
    // The two assets differ in nothing but the group id. The terrain below has id 3, so the same
    // ray must hit through one and miss through the other.
    Write("Data/Ground.yaml", R"(
assets:
  Island: {TerrainGroupRaycaster: {_groupId: 3}}
  Elsewhere: {TerrainGroupRaycaster: {_groupId: 4}}
)");
    Open(R"(
entities:
  - name: Land
    position: [100, 2, 100]
    components: [{Terrain: {gridSize: 16, cellSize: 2, shape: Flat, groupId: 3}}]
  - name: Ground
    position: [0, -1, 0]
    components: [{BoxCollider: {size: [10, 1, 10]}}]
  - name: Wall
    position: [0, 5, 0]
    components: [{BoxCollider: {size: [10, 1, 10]}}]
  - name: Caster
    components: [{ColliderRaycaster: {_collider: /Ground}}]
  - name: Tool
    components: [{WaypointsSystem: {_raycasterObject: /Caster}}]
)");
    auto& tool = Get<WaypointsSystemTool::WaypointsSystem>("/Tool");
    EXPECT_EQ(tool.Keys().DrawForce(), Engine::KeyCode::LeftControl);
    // The scene names an entity, and the tool finds the component on it that implements the ray
    // caster interface.
    WaypointsSystemTool::IRaycaster* caster = tool.Raycaster();
    ASSERT_EQ(caster, &Get<WaypointsSystemTool::ColliderRaycaster>("/Caster"));
    Frames(1);
    Engine::RaycastHit hit;
    // The ray falls from y 10 through the wall, which spans 4.5 to 5.5, because this caster asks
    // its own collider only. The ground's top is at -1 + 0.5 = -0.5.
    ASSERT_TRUE(caster->Raycast({{0, 10, 0}, {0, -1, 0}}, hit, 100)) << "through the wall to the ground";
    EXPECT_NEAR(hit.point.y, -0.5f, 1e-4f);
    // The ground reaches 5 to either side of the origin, so at x 20 the ray passes it by.
    EXPECT_FALSE(caster->Raycast({{20, 10, 0}, {0, -1, 0}}, hit, 100));

    const Engine::Ray down{{108, 50, 108}, {0, -1, 0}};
    ASSERT_TRUE(
        Asset<WaypointsSystemTool::TerrainGroupRaycaster>("Data/Ground/Island").Raycast(down, hit, 100));
    // The ray points straight down with unit length, so the distance travelled equals the drop in
    // height from 50.
    EXPECT_NEAR(hit.distance, 50 - hit.point.y, 1e-3f);
    EXPECT_FALSE(
        Asset<WaypointsSystemTool::TerrainGroupRaycaster>("Data/Ground/Elsewhere").Raycast(down, hit, 100));

    // Two steps up and one down leave one step up. The result is compared with a tolerance because
    // repeated float sums need not give exactly 1.1.
    tool.IncreaceValidDistance();
    tool.IncreaceValidDistance();
    tool.DecreaceValidDistance();
    EXPECT_NEAR(tool.ValideDistance(), 1.1f, 1e-5f);
}

}  // namespace
}  // namespace Tests
