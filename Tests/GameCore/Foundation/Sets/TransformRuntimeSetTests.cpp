/*
 * Covers a set of transforms and a collection of entities that scene components fill at run time.
 * The fixture writes a data file and a scene and loads both, so Far, Left and Right are already
 * registered when a test body starts. The tests then destroy, deactivate and re-enable those
 * entities and check what the set and the collection still list. Removals from the set are
 * observed through a Counter asset wired to its removal event.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Sets/EntityRuntimeConstCollection.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class TransformRuntimeSetTest : public EngineTest {
protected:
    TransformRuntimeSetTest() {
        RegisterProbeTypes();
        Write("Data/World.yaml", R"(
assets:
  Animals:
    TransformRuntimeSet:
      onRemoveComplete: [{target: $Data/World/Removed, call: Increment}]
  Removed: {Counter: {}}
  Gates: {EntityRuntimeConstCollection: {}}
)");
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Far
    position: [9, 0, 0]
    components: [{TransformRuntimeSetValueSetter: {set: $Data/World/Animals}}]
  - name: Left
    position: [-2, 0, 0]
    components: [{TransformRuntimeSetValueSetter: {set: $Data/World/Animals}}]
  - name: Right
    position: [0, 2, 0]
    components: [{TransformRuntimeSetValueSetter: {set: $Data/World/Animals}}]
  - name: Target
  - name: GateA
    components: [{EntityRuntimeConstCollectionSetter: {_collection: $Data/World/Gates}}]
  - name: GateB
    components: [{EntityRuntimeConstCollectionSetter: {_collection: $Data/World/Gates}}]
  - name: Switch
    components:
      - Probe:
          onFire:
            - {target: $Data/World/Gates, call: SetActive, with: false}
)");
        // Both files have to be written before this, because the scene's setters refer to the
        // assets under Data/World by path.
        Start().LoadScene("Main");
        animals = &Engine().Assets().Load<GameCore::TransformRuntimeSet>("Data/World/Animals");
    }
    Engine::Entity& At(const std::string& path) { return *Engine().ActiveScene().Find(path); }
    int Removed() { return Engine().Assets().Load<Counter>("Data/World/Removed").value; }

    GameCore::TransformRuntimeSet* animals = nullptr;
};

TEST_F(TransformRuntimeSetTest, NearestPrefersTheFirstRegisteredAndSkipsTheDestroyed) {
    ASSERT_EQ(animals->Count(), 3);
    {
        Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
        animals->Log();
        ASSERT_EQ(log.Lines().size(), 1u);
        // With a start position of 0, rfind can match only at index 0, so this checks the
        // beginning of the text and leaves the rest of the listing free.
        EXPECT_EQ(log.Lines()[0].text.rfind("3 items Transform\n------\nFar", 0), 0u) << log.Lines()[0].text;
    }
    const Engine::Transform& target = At("/Target").GetTransform();
    // Left at (-2, 0, 0) and Right at (0, 2, 0) are both 2 away from Target, and Far is 9 away.
    // Left comes first in the scene, so it wins the tie.
    EXPECT_EQ(animals->FindNearWith(target), &At("/Left").GetTransform()) << "Left and Right tie";
    Engine().DestroyNow(At("/Left"));
    EXPECT_EQ(animals->Count(), 2) << "its setter unregistered it";
    EXPECT_EQ(animals->FindNearWith(target), &At("/Right").GetTransform());

    // A member added by code has no setter to unregister it: once destroyed it stays listed.
    Engine::Entity& close = Engine().ActiveScene().CreateEntity("Close");
    close.GetTransform().SetPosition({0.5f, 0, 0});
    animals->Add(&close.GetTransform());
    // Close is 0.5 away and Right is 2 away, so the late addition becomes the nearest.
    EXPECT_EQ(animals->FindNearWith(target), &close.GetTransform());
    Engine().DestroyNow(close);
    // The three entries are Far, Right and the destroyed Close. Count includes the dead entry,
    // while FindNearWith and Select pass over it, so the callback below can call GetEntity on what
    // it receives.
    ASSERT_EQ(animals->Count(), 3);
    EXPECT_EQ(animals->FindNearWith(target), &At("/Right").GetTransform());
    EXPECT_EQ(animals->Select<std::string>([](Engine::Transform* item) { return item->GetEntity().Name(); }),
              (std::vector<std::string>{"Far", "Right"}));
}

TEST_F(TransformRuntimeSetTest, DeactivatingTheMembersEmptiesTheSetAfterTheLoop) {
    // Deactivating a member makes its setter unregister it, so this one call on the set ends up
    // emptying the set it works through.
    animals->SetActive(false);
    EXPECT_FALSE(At("/Far").ActiveSelf());
    EXPECT_FALSE(At("/Right").ActiveSelf());
    EXPECT_TRUE(animals->IsEmpty());
    EXPECT_EQ(Removed(), 3);
    EXPECT_EQ(animals->FindNearWith(At("/Target").GetTransform()), nullptr);
    At("/Far").SetActive(true);
    EXPECT_EQ(animals->Count(), 1) << "enabling registers again";
    animals->ResetDefault();
    EXPECT_TRUE(animals->IsEmpty());
    // Three removals came from the deactivation, and ResetDefault adds one for Far, the only
    // member left: 3 + 1 = 4.
    EXPECT_EQ(Removed(), 4);
}

TEST_F(TransformRuntimeSetTest, ConstCollectionKeepsInactiveMembers) {
    auto& gates = Engine().Assets().Load<GameCore::EntityRuntimeConstCollection>("Data/World/Gates");
    ASSERT_EQ(gates.Objects().size(), 2u);
    // Fire runs the Switch wiring, which calls SetActive(false) on the collection.
    At("/Switch").GetComponent<Probe>()->Fire();
    EXPECT_FALSE(At("/GateA").ActiveSelf());
    // Unlike the transform set above, this collection keeps its entries when they go inactive.
    // That is what lets SetActive(true) below reach GateB again.
    EXPECT_EQ(gates.Objects().size(), 2u);
    gates.SetActive(true);
    EXPECT_TRUE(At("/GateB").ActiveSelf());
    Engine().DestroyNow(At("/GateA"));
    // Destruction, in contrast to deactivation, does take the entry out, and GateB moves to index
    // 0.
    ASSERT_EQ(gates.Objects().size(), 1u);
    EXPECT_EQ(gates.Objects()[0].Get(), &At("/GateB"));
}

}  // namespace
}  // namespace Tests
