/*
 * Follows pooled instances through their whole cycle: made ahead of time, handed out by key,
 * returned and handed out again. Tests act on the pool directly or through the variable in which
 * it publishes itself, and read the outcome from the idle queues, the entities' active state and
 * their parents. An instance is meant to be either in use or queued once under its key, and
 * several tests try to break that with repeated returns, destroyed entities or late timers.
 */
#include <gtest/gtest.h>

#include "Engine/Core/Object.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Pool/PoolObject.h"
#include "Tests/GameCore/Services/Pool/PoolTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using GameCore::SpawnedObject;

TEST_F(PoolTest, StartCountsWaitIdleUnderTheirHolderAndGoOutFirstInFirstOut) {
    GameCore::Pool& pool = LoadPool(3);
    Engine::Entity& holder = Holder("coin");
    ASSERT_EQ(holder.Children().size(), 3u);
    for (const auto& child : holder.Children()) {
        EXPECT_FALSE(child->ActiveSelf());
        EXPECT_EQ(child->Name(), "coin" + std::to_string(child->InstanceId()));
    }
    Engine::Entity* first = holder.Children()[0].get();

    // Counted before the pop, so an equal count afterwards shows that the instance was reused, not
    // created.
    const uint32_t objects = Engine::ObjectTable::LiveCount();
    SpawnedObject* popped = pool.Pop("coin", nullptr);
    EXPECT_EQ(Engine::ObjectTable::LiveCount(), objects) << "an idle instance is handed out, none made";
    EXPECT_EQ(&popped->GetEntity(), first);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_EQ(popped->Key(), "coin");
    EXPECT_EQ(first->Parent(), &holder) << "no parent given: it stays under its holder";

    // Together with the first pop these empty the queue of three, so the next pop has to build a
    // fourth instance.
    pool.Pop("coin", nullptr);
    pool.Pop("coin", nullptr);
    SpawnedObject* fourth = pool.Pop("coin", nullptr);
    EXPECT_GT(Engine::ObjectTable::LiveCount(), objects) << "the queue was empty: a new one";
    EXPECT_EQ(holder.Children().size(), 4u);

    fourth->PushToPool();
    EXPECT_FALSE(fourth->GetEntity().ActiveSelf());
    // The other three are still out, so the returned one is alone in the queue and must be the
    // next to leave.
    EXPECT_EQ(pool.Pop("coin", nullptr), fourth) << "the returned instance comes back";
}

TEST_F(PoolTest, ReturningAnIdleInstanceAgainChangesNothing) {
    GameCore::Pool& pool = LoadPool(0);
    SpawnedObject* coin = pool.Pop("coin", nullptr);
    int despawns = 0;
    coin->onDeSpawn.AddListener(nullptr, [&] { ++despawns; });
    // The same coin is returned in three ways: by component, by entity and by itself. The first
    // return counts and the others find it idle already. Were it queued twice, the two pops at the
    // end would both hand out this coin.
    Variable().Push(coin);
    Variable().Push(&coin->GetEntity());
    coin->PushToPool();
    EXPECT_EQ(despawns, 1);
    EXPECT_EQ(pool.PoolDict().at("coin").size(), 1u);
    EXPECT_EQ(pool.Pop("coin", nullptr), coin);
    EXPECT_NE(pool.Pop("coin", nullptr), coin) << "two users never share an instance";
}

TEST_F(PoolTest, PopsUnderAParentKeepingTheWorldPlaceAndSkipsDestroyedIdleOnes) {
    GameCore::Pool& pool = LoadPool(1, R"(
  - name: Shelf
    position: [5, 0, 0]
)");
    Engine::Entity& shelf = *Engine().ActiveScene().Find("/Shelf");
    Engine::Entity* idle = Holder("coin").Children()[0].get();
    // Destroying the entity does not tell the pool, so the queue may still refer to it. The pop
    // has to pass over the dead entry and build a live instance.
    Engine().DestroyNow(*idle);
    SpawnedObject* coin = pool.Pop("coin", &shelf.GetTransform());
    ASSERT_NE(coin, nullptr);
    EXPECT_NE(&coin->GetEntity(), idle);
    EXPECT_EQ(coin->GetEntity().Parent(), &shelf);
    // The coin stands at world x 0 and the shelf at 5, so its local x becomes 0 - 5 = -5.
    EXPECT_FLOAT_EQ(coin->GetTransform().LocalPosition().x, -5) << "world place kept";

    EXPECT_EQ(pool.Pop("nothing", nullptr), nullptr);
    EXPECT_TRUE(pool.PoolDict().at("nothing").empty()) << "an unknown key leaves an empty queue";
}

TEST_F(PoolTest, AnInstanceThatFallsReturnsItselfButOneNeverHandedOutIsOnlySwitchedOff) {
    GameCore::Pool& pool = LoadPool(0);
    SpawnedObject* coin = pool.Pop("coin", nullptr);
    coin->GetTransform().SetPosition({0, -101, 0});
    Frames(1);
    EXPECT_FALSE(coin->GetEntity().ActiveSelf());
    EXPECT_EQ(pool.PoolDict().at("coin").size(), 1u);

    // Extend makes an instance without handing it out, so it carries no key. When it falls there
    // is no queue to return it to, and the count stays at the one coin queued before.
    SpawnedObject* stray = pool.Extend("coin");
    stray->GetEntity().SetActive(true);
    stray->GetTransform().SetPosition({0, -101, 0});
    Frames(1);
    EXPECT_FALSE(stray->GetEntity().ActiveSelf());
    EXPECT_EQ(pool.PoolDict().at("coin").size(), 1u) << "no key: not queued";
}

TEST_F(PoolTest, AdoptsEntitiesByTheKeyTheirNameHoldsOrByANewKey) {
    GameCore::Pool& pool = LoadPool(1, R"(
  - name: goldcoinX
  - name: Pebble
)");
    Engine::Entity& gold = *Engine().ActiveScene().Find("/goldcoinX");
    // The name "goldcoinX" contains the known key "coin", so the entity is taken in under that key
    // although it was not made by the pool.
    pool.Despawn(&gold);
    EXPECT_EQ(gold.GetComponent<SpawnedObject>()->Key(), "coin");
    EXPECT_EQ(gold.Parent(), &Holder("coin"));
    EXPECT_FALSE(gold.ActiveSelf());

    // Asking for the empty key leaves an empty queue under it. Every name contains the empty
    // string, so Pebble would match that key if it were not ruled out.
    EXPECT_EQ(pool.Pop("", nullptr), nullptr);
    Engine::Entity& pebble = *Engine().ActiveScene().Find("/Pebble");
    pool.Despawn(&pebble);
    EXPECT_EQ(pebble.GetComponent<SpawnedObject>()->Key(), "Pebble") << "the empty key names nothing";
    EXPECT_FALSE(pebble.ActiveSelf());
    EXPECT_EQ(pool.PoolDict().at("Pebble").size(), 1u) << "held once in its own key";
    EXPECT_EQ(pool.Pop("Pebble", nullptr), pebble.GetComponent<SpawnedObject>());
}

TEST_F(PoolTest, TheVariableFollowsTheSetterAndPushesWithoutAPoolDoNothing) {
    GameCore::Pool& pool = LoadPool(0);
    EXPECT_EQ(Variable().Value().Get(), &pool);
    SpawnedObject* coin = Variable().Pop("coin", nullptr);
    // Switching the pool off withdraws it from the variable. A push then leaves the coin active,
    // while a pop, which owes its caller an instance, throws.
    pool.GetEntity().SetActive(false);
    EXPECT_FALSE(Variable().Value());
    Variable().Push(coin);
    EXPECT_TRUE(coin->GetEntity().ActiveSelf());
    EXPECT_THROW(Variable().Pop("coin", nullptr), Engine::DeadReference) << "pops need a published pool";
}

TEST_F(PoolTest, KeysWrittenTwiceCannotBeLookedUp) {
    Write("Templates/Coin.yaml", "entity:\n  name: Coin\n");
    Write("Data/Twice.yaml", R"(
GameCore.PoolSettingsData:
  Settings:
    - {Key: coin, Template: $Templates/Coin}
    - {Key: coin, Template: $Templates/Coin}
)");
    Start();
    // Must be declared before the settings are loaded and looked up, so that the message is
    // expected whenever it is logged.
    ExpectLogError expected("written twice");
    auto& settings = Engine().Assets().Load<GameCore::PoolSettingsData>("Data/Twice");
    EXPECT_THROW(settings.DictSettings(), std::invalid_argument) << "and again at the next need";
}

TEST_F(PoolTest, AutoPushTimerReturnsAfterItsDelayUnlessReturnedFirst) {
    GameCore::Pool& pool =
        LoadPool(0, "", "    - AutoPushTimer: {TimeDelay: 0.5, pool: $Data/Pool/Variable}\n");
    SpawnedObject* coin = pool.Pop("coin", nullptr);
    // The half-second delay has to fall after frame 25 and no later than frame 35.
    Frames(25);
    EXPECT_TRUE(coin->GetEntity().ActiveSelf());
    Frames(10);
    EXPECT_FALSE(coin->GetEntity().ActiveSelf()) << "its own entity's SpawnedObject, filled in at wake";

    EXPECT_EQ(pool.Pop("coin", nullptr), coin);
    Variable().Push(coin);
    // Long enough for the timer to have fired had it kept running after the early return; the
    // queue still holds the coin once.
    Frames(40);
    EXPECT_EQ(pool.PoolDict().at("coin").size(), 1u);
}

TEST_F(PoolTest, KeyAssetsAndHelpersPopThroughTheVariable) {
    GameCore::Pool& pool = LoadPool(1, R"(
  - name: Shelf
    components:
      - PoolComponentHelper: {pool: $Data/Pool/Variable, parent: /Shelf}
)");
    Write("Data/CoinKey.yaml", "GameCore.PoolObject: {}\n");
    auto& key = Engine().Assets().Load<GameCore::PoolObject>("Data/CoinKey");
    Engine::Entity& shelf = *Engine().ActiveScene().Find("/Shelf");
    // This takes the prepared coin, so the key asset's pop below has to make a new instance.
    SpawnedObject* coin = pool.Pop("coin", nullptr);
    // Pooled instances are named by key plus instance id, so the bare key is set as the name
    // before the asset reads the instance.
    coin->GetEntity().SetName("coin");
    key.InitializeBySpawnedObject(coin);
    Engine::Entity* popped = key.Pop(&shelf.GetTransform());
    ASSERT_NE(popped, nullptr) << "the key and pool came from the instance";
    EXPECT_EQ(popped->Parent(), &shelf);
    key.Push(popped);
    EXPECT_FALSE(popped->ActiveSelf());

    auto& helper = *shelf.GetComponent<GameCore::PoolComponentHelper>();
    helper.Pop("");
    // Zero children also shows that the earlier push moved its instance off the shelf.
    EXPECT_EQ(shelf.Children().size(), 0u) << "an empty key is passed over";
    helper.Pop("coin");
    EXPECT_EQ(shelf.Children().size(), 1u);
}

}  // namespace
}  // namespace Tests
