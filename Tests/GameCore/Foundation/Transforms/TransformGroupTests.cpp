/*
 * Covers a group that lays out its member transforms in steps of Space, and the pose operations it
 * offers on its own transform. The fixture loads a row with the members A, B and C, a Loose entity
 * outside it and a Probe wired to the group. The tests add, remove and destroy members and then
 * check membership, parents and positions. Several results depend on a frame passing, on names or
 * on index limits.
 */
#include <gtest/gtest.h>

#include "GameCore/Foundation/Transforms/Router.h"
#include "GameCore/Foundation/Transforms/TransformGroup.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class TransformGroupTest : public EngineTest {
protected:
    TransformGroupTest() {
        RegisterProbeTypes();
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Row
    position: [0, 5, 0]
    components:
      - TransformGroup: {Space: [2, 0, 0], Objects: [A, B, C]}
    children:
      - {name: A, position: [7, 7, 7]}
      - {name: B}
      - {name: C}
  - name: Loose
    position: [1, 1, 1]
  - name: Wiring
    components:
      - Probe:
          onFire:
            - {target: "/Row:TransformGroup", call: x, with: 3}
            - {target: "/Row:TransformGroup", call: Add, with: /Loose}
)");
        // The scene has to be loaded before the group pointer is taken from it.
        Start().LoadScene("Main");
        group = Engine().ActiveScene().Find("/Row")->GetComponent<GameCore::TransformGroup>();
    }
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    // Reads the local x of the members in index order. GetAt gives null for a destroyed member,
    // which is shown as -1.
    std::vector<float> LocalXs() {
        std::vector<float> xs;
        for (int i = 0; i < group->Count(); ++i)
            xs.push_back(group->GetAt(i) ? group->GetAt(i)->LocalPosition().x : -1.0f);
        return xs;
    }

    GameCore::TransformGroup* group = nullptr;
};

TEST_F(TransformGroupTest, AlignsMembersByIndex) {
    group->Align();
    // Each member sits at its index times Space: 0 * 2, 1 * 2 and 2 * 2.
    EXPECT_EQ(LocalXs(), (std::vector<float>{0, 2, 4}));
    // A started at (7, 7, 7), so Align overwrites y and z as well as x.
    EXPECT_EQ(group->GetAt(0)->LocalPosition(), Engine::Vector3(0, 0, 0)) << "only the position changes";
    group->Remove(&At("/Row/B"));
    // C moved from 4 to 2 without another call to Align, so Remove lays out the remaining members
    // itself.
    EXPECT_EQ(LocalXs(), (std::vector<float>{0, 2}));
    // The child count is checked after a frame, when the destruction has taken effect.
    Frames(1);
    EXPECT_EQ(At("/Row").Children().size(), 2u) << "the removed member's entity is destroyed";
    group->Remove(&At("/Loose").GetTransform());
    Frames(1);
    EXPECT_EQ(Engine().ActiveScene().Find("/Loose"), nullptr) << "a non-member is destroyed too";
}

TEST_F(TransformGroupTest, NamesaksBecomeChildrenButNotMembers) {
    Engine::Entity& twin = Engine().ActiveScene().CreateEntity("C");
    twin.GetTransform().SetPosition({9, 9, 9});
    group->Add(&twin);
    // Members are told apart by name. As a C is already listed, the twin becomes a child without
    // getting a slot, and it keeps its world position instead of being aligned.
    EXPECT_EQ(group->Count(), 3);
    EXPECT_EQ(twin.Parent(), &At("/Row"));
    EXPECT_EQ(twin.GetTransform().Position(), Engine::Vector3(9, 9, 9));
    // Contains also goes by name, so it is true for the twin although the count did not change.
    EXPECT_TRUE(group->Contains(&twin));
}

TEST_F(TransformGroupTest, IndexingAndBounds) {
    // The index operator clamps: 7 becomes the last index, 2, and -2 becomes 0. GetAt throws for
    // an index outside the range instead.
    EXPECT_EQ((*group)[7], &At("/Row/C").GetTransform());
    EXPECT_EQ((*group)[-2], &At("/Row/A").GetTransform());
    EXPECT_THROW(group->GetAt(3), std::out_of_range);
    group->Space = {-1, 2, 0};
    group->Add(&Engine().ActiveScene().CreateEntity("D"));
    // With D there are four members, and the size is the count times the absolute value of Space:
    // 4 * 1, 4 * 2 and 4 * 0.
    EXPECT_EQ(group->rawBounds().size, Engine::Vector3(4, 8, 0));
    EXPECT_EQ(group->AsAt<Engine::Transform>(0), group->GetAt(0));
    // GetAt with a type returns null when the member lacks that component, and AddAt creates it.
    EXPECT_EQ(group->GetAt<Probe>(0), nullptr);
    EXPECT_NE(group->AddAt<Probe>(0), nullptr);
}

TEST_F(TransformGroupTest, DestroyedMembersArePassedOver) {
    Engine().DestroyNow(At("/Row/B"));
    group->Space = {0, 0, 3};
    group->Align();
    EXPECT_EQ(group->GetAt(1), nullptr);
    // The destroyed B keeps its slot, so C stays at index 2 and lands at 2 * 3 = 6.
    EXPECT_EQ(group->GetAt(2)->LocalPosition().z, 6.0f);
    // A new entity called B does not take over the slot of the destroyed one.
    EXPECT_FALSE(group->Contains(&Engine().ActiveScene().CreateEntity("B")));
    EXPECT_THROW(group->AddAt<Probe>(1), Engine::DeadReference);
}

TEST_F(TransformGroupTest, WiringReachesPropertiesAndOperations) {
    // Fires the two wired calls: the first sets the property x to 3, the second adds Loose.
    At("/Wiring").GetComponent<Probe>()->Fire();
    EXPECT_EQ(At("/Row").GetTransform().Position(), Engine::Vector3(3, 5, 0)) << "x changes only x";
    EXPECT_EQ(group->Count(), 4);
    EXPECT_NE(Engine().ActiveScene().Find("/Row/Loose"), nullptr) << "moved under the group";
}

TEST_F(TransformGroupTest, PoseOperations) {
    GameCore::TransformGroup& other = *At("/Row/A").AddComponent<GameCore::TransformGroup>();
    other.SetRotation(Engine::Euler(0, 90, 0));
    other.SetLocalScale({2, 2, 2});
    // Of the three flags only the middle one, for rotation, is set. Position and scale therefore
    // keep their values, although the other group has a scale of 2.
    group->Apply(&other, false, true, false);
    EXPECT_TRUE(Engine::Approximately(group->Rotation(), Engine::Euler(0, 90, 0)));
    EXPECT_EQ(group->Position(), Engine::Vector3(0, 5, 0));
    EXPECT_EQ(group->LocalScale(), Engine::Vector3(1, 1, 1));
    group->SetForward({1, 0, 0});
    EXPECT_TRUE(Engine::Approximately(group->Forward(), Engine::Vector3(1, 0, 0)));
    group->Reset();
    // Reset goes to the origin, not back to the (0, 5, 0) given in the scene.
    EXPECT_EQ(group->Position(), Engine::Vector3(0, 0, 0));
    EXPECT_TRUE(Engine::Approximately(group->Rotation(), Engine::QuaternionIdentity()));
}

TEST_F(TransformGroupTest, RouterCallsOnlyWhenThePartIsThere) {
    int calls = 0;
    // The callback takes the base type TransformObject, while the component on Row is a
    // TransformGroup.
    auto count = [&](GameCore::TransformObject*) { ++calls; };
    EXPECT_FALSE(Router::RouteComponent<GameCore::TransformObject>(count, &At("/Loose")));
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(Router::RouteComponent<GameCore::TransformObject>(count, &At("/Row")));
    EXPECT_EQ(calls, 1) << "found through its base";
}

}  // namespace
}  // namespace Tests
