/*
 * Checks the pool that hands out copies of an entity: a returned copy is used again, and an entity
 * the pool does not know is only switched off. The fixture starts an engine with an empty scene
 * and a rabbit template whose spawn and despawn events write into the Recorder's journal. The
 * tests spawn and return copies, then judge the pool by their identity, their place and active
 * state, and the words in that journal. The journal is shared, so it is cleared before a step
 * whose words are counted alone.
 */
#include <gtest/gtest.h>

#include <array>

#include "Engine/Core/Scene.h"
#include "Engine/Loading/Template.h"
#include "Engine/Log/LogCapture.h"
#include "Hatchery/Extentions/Vector3Extentions.h"
#include "Hatchery/Pool.h"
#include "Hatchery/Utilities/RandomStack.h"
#include "Tests/GameCore/Foundation/Events/Recorder.h"
#include "Tests/Support/EngineTest.h"

namespace Tests {
namespace {

class HatcheryPoolTest : public EngineTest {
protected:
    HatcheryPoolTest() {
        Recorder::Prepare();
        Write("Templates/Rabbit.yaml", R"(
entity:
  name: Rabbit
  components:
    - Recorder: {}
    - Hatchery.Poolable:
        _onSpawn: [{target: ".:Recorder", call: Say, with: spawn}]
        _onDespawn: [{target: ".:Recorder", call: Say, with: despawn}]
)");
        Write("Scenes/Main.yaml", "entities: []\n");
        Start().LoadScene("Main");
        // This points into the loaded template, not at an entity of the scene; the pool is asked
        // for copies and for its waiting count by this same entity.
        rabbit = &Engine().Assets().Load<Engine::Template>("Templates/Rabbit").Root();
    }
    Engine::Entity* SpawnAt(Engine::Vector3 where) {
        return Hatchery::Pool::Spawn(rabbit, where, Engine::QuaternionIdentity(), nullptr);
    }
    /// What the copies said, without their names.
    static std::vector<std::string> Said() {
        std::vector<std::string> words;
        // A line "Rabbit12:spawn" gives "spawn". Without a colon, find returns npos, and npos + 1
        // wraps to 0, so the whole line is kept.
        for (const std::string& line : Recorder::Journal())
            words.push_back(line.substr(line.find(':') + 1));
        return words;
    }
    Engine::Entity* rabbit = nullptr;
};

using Journal = std::vector<std::string>;

TEST_F(HatcheryPoolTest, AReturnedCopyComesBackAtItsNewPlaceAndEventsComeTwice) {
    Engine::Entity* first = SpawnAt({1, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->Name(), "Rabbit" + std::to_string(first->InstanceId()));
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(1, 0, 0));
    // One spawn of a new copy says the word twice, so a listener wired to the event must bear
    // being called twice.
    EXPECT_EQ(Said(), (Journal{"spawn", "spawn"})) << "woken, then spawned";

    Recorder::Journal().clear();
    Hatchery::Pool::Despawn(first);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(Said(), (Journal{"despawn", "despawn"})) << "told, then disabled";

    Engine::Entity* again = SpawnAt({0, 0, 7});
    EXPECT_EQ(again, first);
    EXPECT_EQ(again->GetTransform().Position(), glm::vec3(0, 0, 7));
    EXPECT_TRUE(again->ActiveSelf());
}

TEST_F(HatcheryPoolTest, ReturningAWaitingCopyAgainChangesNothing) {
    Engine::Entity* first = SpawnAt({});
    Hatchery::Pool::Despawn(first);
    // Clearing after the first return leaves only what the second return says.
    Recorder::Journal().clear();
    Hatchery::Pool::Despawn(first);
    EXPECT_TRUE(Recorder::Journal().empty());
    // A second entry for the same copy would let the pool hand it to two callers, which the two
    // spawns below would show.
    EXPECT_EQ(Hatchery::Pool::Waiting(*rabbit), 1u);
    EXPECT_EQ(SpawnAt({}), first);
    EXPECT_NE(SpawnAt({}), first) << "two spawns never share a copy";
}

TEST_F(HatcheryPoolTest, StrangersAndForgottenCopiesAreOnlyDeactivatedWithAWarning) {
    Engine::LogCapture log;
    Engine::Entity& stranger = Engine().ActiveScene().CreateEntity("Stone");
    Hatchery::Pool::Despawn(&stranger);
    EXPECT_FALSE(stranger.ActiveSelf());
    // The two spaces after "(Entity)" belong to the expected text.
    EXPECT_TRUE(
        log.Contains(Engine::LogLevel::Warning,
                     "The Stone (Entity)  was not found in the pool. Therefore, it was deactivated."));

    Engine::Entity* copy = SpawnAt({});
    // The pool forgets its copies here while the copy itself lives on, so returning it takes the
    // same path as the stranger above.
    Hatchery::Pool::OnDestroy();
    Hatchery::Pool::Despawn(copy);
    EXPECT_FALSE(copy->ActiveSelf());
    EXPECT_EQ(Hatchery::Pool::Waiting(*rabbit), 0u);
    EXPECT_NE(SpawnAt({}), copy);
}

TEST_F(HatcheryPoolTest, ACopyDestroyedWhileWaitingIsPassedOver) {
    Engine::Entity* first = SpawnAt({});
    Hatchery::Pool::Despawn(first);
    Engine().DestroyNow(*first);
    Engine::Entity* next = SpawnAt({});
    ASSERT_NE(next, nullptr);
    // The first copy is destroyed by now, so only its address may be compared.
    EXPECT_NE(next, first);
    EXPECT_EQ(Hatchery::Pool::Spawn(nullptr, {}, Engine::QuaternionIdentity(), nullptr), nullptr);
}

TEST_F(HatcheryPoolTest, ALiveEntityIsCopiedWithoutBeingSwitchedOff) {
    Engine::Entity& wolf = Engine().ActiveScene().CreateEntity("Wolf");
    auto* poolable = wolf.AddComponent<Hatchery::Poolable>();
    int despawns = 0;
    // The listener sits on the original: switching that off for the copying would raise its
    // despawn event and be counted.
    poolable->_onDespawn.AddListener(nullptr, [&] { ++despawns; });
    Engine::Entity* copy = Hatchery::Pool::Spawn(&wolf, {3, 0, 0}, Engine::QuaternionIdentity(), nullptr);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, &wolf);
    EXPECT_EQ(copy->GetTransform().Position(), glm::vec3(3, 0, 0));
    EXPECT_EQ(despawns, 0) << "the original is not disabled and enabled again";
    EXPECT_TRUE(wolf.ActiveSelf());
}

TEST(HatcheryTwins, TheLibrarysNamesReachTheFrameworksHelpers) {
    namespace V = Hatchery::Extentions::Vector3Extentions;
    EXPECT_EQ(V::With_x({1, 2, 3}, 5), glm::vec3(5, 2, 3));
    EXPECT_EQ(V::Add_z({1, 2, 3}, 1), glm::vec3(1, 2, 4));
    // The axis in the name is the one set to zero, the other two stay: ToPlaneX gives (0, 2, 3).
    EXPECT_EQ(V::ToPlaneX({1, 2, 3}), glm::vec3(0, 2, 3));
    EXPECT_EQ(V::ToPlaneZ({1, 2, 3}), glm::vec3(1, 2, 0));
    const std::array<int, 1> one{7};
    // With a single element the random draw can have only one result.
    Hatchery::Utilities::RandomStack<int> bag{std::span<const int>(one)};
    EXPECT_EQ(bag.Get(), 7) << "filled from an array";
}

}  // namespace
}  // namespace Tests
