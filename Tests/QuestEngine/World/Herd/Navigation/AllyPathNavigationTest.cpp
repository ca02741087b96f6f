#include <gtest/gtest.h>

#include <glm/glm.hpp>

#include "Tests/QuestEngine/World/Herd/Navigation/TrailTest.h"

namespace Tests {
namespace {

using GameCore::SpawnedObject;

struct Walk {
    float animalAhead;  // metres along the mesh from where the marker starts
    float seconds;      // until the marker goes back, at 4 m/s
};

class TrailWalkTest : public TrailTest, public testing::WithParamInterface<Walk> {};

TEST_P(TrailWalkTest, SendsAMarkerToTheNearestAnimalAndTakesItBackWhenTheWalkIsOver) {
    const Walk walk = GetParam();
    // The marker starts a metre ahead of the player, at the origin.
    OpenField({0, 0, -1});
    Engine::Entity& near = AddAnimal("Near", {0, 0, walk.animalAhead});
    AddAnimal("Far", {0, 0, walk.animalAhead + 5});
    Engine::Entity& anchor = At("/Anchor");
    anchor.GetTransform().SetPosition({7, 0, 7});
    Frames(1);

    ASSERT_EQ(Trail().Released().size(), 1u);
    SpawnedObject& heart = *Trail().Released()[0];
    EXPECT_EQ(heart.GetEntity().Parent(), &At("/Trail"));
    EXPECT_LT(glm::distance(heart.Position(), Engine::Vector3(0)), 0.3f);
    EXPECT_EQ(anchor.Parent(), &near);
    EXPECT_EQ(anchor.GetTransform().LocalPosition(), Engine::Vector3(0));

    Play(walk.seconds - 0.15f);
    EXPECT_TRUE(IsOut(heart));
    EXPECT_LT(glm::distance(heart.Position(), near.GetTransform().Position()), 0.75f * walk.animalAhead)
        << "it walks to the animal";
    Play(0.3f);
    EXPECT_FALSE(IsOut(heart));
}

INSTANTIATE_TEST_SUITE_P(Walks, TrailWalkTest,
                         testing::Values(Walk{20, 5}, Walk{1, 0.5f} /* the shortest wait */));

TEST_F(TrailTest, SendsAMarkerEveryThreeSecondsReusingTheOnesThatCameBack) {
    OpenField({0, 0, -1});
    AddAnimal("Near", {0, 0, 1});
    Frames(1);
    Play(2.9f);
    EXPECT_TRUE(Trail().Released().empty());
    Play(0.2f);
    ASSERT_EQ(Trail().Released().size(), 1u);
    Play(3.5f);  // the third went at 6 s and is back
    EXPECT_TRUE(Trail().Released().empty());
    EXPECT_EQ(Hearts().Children().size(), 1u) << "one instance walked all three times";
}

TEST_F(TrailTest, WithoutAnimalsTheAnchorGoesToTheOriginAndTheMarkerStandsTillAWalkThereWouldEnd) {
    // The marker starts at (0, 0, -10): 10 m from the origin, 2.5 s at 4 m/s.
    OpenField({0, 0, -11});
    Engine::Entity& anchor = At("/Anchor");
    anchor.SetParent(&At("/Player"));
    anchor.GetTransform().SetLocalPosition({3, 0, 3});
    Frames(1);

    EXPECT_EQ(anchor.Parent(), nullptr);
    EXPECT_EQ(anchor.GetTransform().Position(), Engine::Vector3(0));
    ASSERT_EQ(Trail().Released().size(), 1u);
    SpawnedObject& heart = *Trail().Released()[0];
    const Engine::Vector3 start = heart.Position();
    Play(2.35f);
    EXPECT_TRUE(IsOut(heart));
    EXPECT_LT(glm::distance(heart.Position(), start), 0.01f) << "no target: it stands still";
    Play(0.3f);
    EXPECT_FALSE(IsOut(heart));
}

TEST_F(TrailTest, FarFromTheMeshEachMarkerGoesBackAtOnce) {
    OpenField({100, 0, 100});
    AddAnimal("Near", {0, 0, 0});
    Frames(1);
    Play(7);  // three sendings
    EXPECT_TRUE(Trail().Released().empty());
    ASSERT_EQ(Hearts().Children().size(), 1u) << "the pool does not drain";
    EXPECT_FALSE(Hearts().Children()[0]->ActiveSelf());
    EXPECT_EQ(At("/Near/Anchor").Parent(), &At("/Near"));
}

// A marker can come back before its walk is over: it fell out of the world and returned itself,
// or the trail was switched off. Its pending return must then leave it alone wherever it went next.
class EarlyReturnTest : public TrailTest {
protected:
    SpawnedObject& SendOne() {
        OpenField({0, 0, -1});
        AddAnimal("Near", {0, 0, 20});  // a walk of 5 s
        Frames(1);
        SpawnedObject& heart = *Trail().Released()[0];
        Play(1);
        return heart;
    }
};

TEST_F(EarlyReturnTest, ALateReturnLeavesAMarkerTheTrailSentAgain) {
    SpawnedObject& heart = SendOne();
    heart.PushToPool();
    Trail().DoNavigation();
    ASSERT_EQ(Trail().Released().size(), 1u);
    ASSERT_EQ(Trail().Released()[0], &heart) << "the only idle instance goes out again";

    Play(4.2f);  // past the first walk's end
    EXPECT_TRUE(IsOut(heart));
    Play(1);  // past the second one's
    EXPECT_FALSE(IsOut(heart));
}

TEST_F(EarlyReturnTest, ALateReturnLeavesAMarkerHandedToSomeoneElse) {
    SpawnedObject& heart = SendOne();
    heart.PushToPool();
    ASSERT_EQ(ThePool().Pop(QuestEngine::AllyPathNavigation::NavigatorKey, nullptr), &heart);
    Play(4.2f);
    EXPECT_TRUE(IsOut(heart));
}

TEST_F(EarlyReturnTest, SwitchedOffTheTrailGivesBackItsLastMarkerOnceAndHidesTheAnchor) {
    SpawnedObject& heart = SendOne();
    Engine::Entity& anchor = At("/Near/Anchor");
    Trail().SetEnabled(false);
    EXPECT_FALSE(IsOut(heart));
    EXPECT_FALSE(anchor.ActiveSelf());
    Trail().SetEnabled(true);
    EXPECT_TRUE(anchor.ActiveSelf());

    ASSERT_EQ(ThePool().Pop(QuestEngine::AllyPathNavigation::NavigatorKey, nullptr), &heart);
    Play(4.2f);
    EXPECT_TRUE(IsOut(heart)) << "the walk's own return does not come after it";
}

TEST_F(EarlyReturnTest, WhileQuittingTheTrailTouchesNothing) {
    SpawnedObject& heart = SendOne();
    Trail().Quitting();
    Trail().SetEnabled(false);
    EXPECT_TRUE(IsOut(heart));
    EXPECT_TRUE(At("/Near/Anchor").ActiveSelf());
}

TEST_F(TrailTest, AnAnimalThatDiedWithTheAnchorDoesNotStopTheTrail) {
    OpenField({0, 0, -1});
    AddAnimal("Near", {0, 0, 1});
    Frames(1);
    ASSERT_NE(Engine().ActiveScene().Find("/Near/Anchor"), nullptr);
    Engine().DestroyNow(At("/Near"));
    Trail().DoNavigation();
    EXPECT_EQ(Trail().Released().size(), 2u) << "a second marker went out beside the first";
}

}  // namespace
}  // namespace Tests
