/*
 * Runs the loot pieces against one small scene built from assets that the fixture writes to disk:
 * generator, spawner, magnet, flying icons and pick-up events. Pool entries name a key and a
 * shared pool variable, which a setter in the scene fills, so the tests that spawn or fly anything
 * load the scene first. Time moves only through Frames, and the expected counts follow from how
 * many frames have passed. Results are read back from the live components, the loaded assets and
 * the settings.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Engine/Render/Image.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Graphic.h"
#include "QuestEngine/Quests/Loot/LootGenerator.h"
#include "QuestEngine/Quests/Loot/LootIcon.h"
#include "QuestEngine/Quests/Loot/LootMagnit.h"
#include "QuestEngine/Quests/Loot/LootSpawner.h"
#include "QuestEngine/Quests/Loot/LootUICollector.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// Notes the count of each reward handed to it.
class RewardTaker : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardTaker>& type) { type.Operation("Take", &RewardTaker::Take); }
    void Take(QuestEngine::IRewardInfo* reward) { counts.push_back(reward->Reward().Count()); }
    std::vector<int> counts;
};

class LootTest : public EngineTest {
protected:
    LootTest() {
        RegisterProbeTypes();
        // The constructor runs for each test, but a function-local static is initialised once per
        // process, so the type is registered a single time.
        static const bool registered = [] {
            Engine::Register<RewardTaker>("Tests.RewardTaker");
            return true;
        }();
        (void)registered;
        std::filesystem::create_directories(Resources() / "Interface");
        // The 800 bytes are 20 x 10 pixels of four channels, all at 255. The size matters later:
        // an icon that keeps its own size is expected to measure 20 by 10.
        for (const char* name : {"Coin", "Berry"})
            Engine::SavePng(Engine::Image{20, 10, std::vector<uint8_t>(800, 255)},
                            Resources() / "Interface" / (std::string(name) + ".png"));
        Write("Interface/Coin.yaml", "Sprite: {path: Interface/Coin.png}\n");
        Write("Interface/Berry.yaml", "Sprite: {path: Interface/Berry.png}\n");
        // The picture and the text sit on the same entity as LootIcon, hence the dot as the path
        // for both.
        Write("Templates/Icon.yaml", R"(
entity:
  name: Icon
  components:
    - RectTransform: {}
    - Image: {}
    - Label: {}
    - LootIcon: {_icon: ., _text: .}
    - SpawnedObject: {_pool: $Data/Loot/Pool}
)");
        Write("Templates/Apple.yaml",
              "entity: {name: Apple, components: [{SpawnedObject: {_pool: $Data/Loot/Pool}}]}\n");
        // Target and Basket are filled by the setters of two canvas entities. The first two berry
        // items fly to Target and name no picture; the third flies to Basket and brings its own.
        // Paid and Picked are where the tests see that a reward was paid or a pick-up announced.
        Write("Data/Loot.yaml", R"(
assets:
  Pool: {PoolVariable: {}}
  PoolSettings:
    PoolSettingsData:
      Settings:
        - {Key: icon, Template: $Templates/Icon, startCount: 1}
        - {Key: apple, Template: $Templates/Apple, startCount: 0}
  IconEntry: {PoolObject: {_key: icon, _pool: $Data/Loot/Pool}}
  AppleEntry: {PoolObject: {_key: apple, _pool: $Data/Loot/Pool}}
  Target: {RectTransformVariable: {}}
  Basket: {RectTransformVariable: {}}
  Paid: {Counter: {}}
  Picked: {GameEventLoot: {}}
  Apple: {Loot: {_onPickuped: [{target: $Data/Loot/Picked, call: Raise}]}}
  Berries:
    Loot:
      _itemsInfo:
        - {_moveUITarget: $Data/Loot/Target}
        - {_moveUITarget: $Data/Loot/Target}
        - {_moveUITarget: $Data/Loot/Basket, _iconSprite: $Interface/Berry}
)");
        // Counter has both a picture and a size of 40 by 40, while Basket has no image, which
        // gives the icon test its two cases. Near and Far stand 0.05 and 3 from the magnet at the
        // origin, one on each side of its arrival distance.
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Pool
    components:
      - GameCore.Pool: {data: $Data/Loot/PoolSettings}
      - PoolVariableSetter: {variable: $Data/Loot/Pool}
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Counter
        position: [100, 0, 0]
        components:
          - RectTransform: {sizeDelta: [40, 40]}
          - Image: {sprite: $Interface/Coin}
          - RectTransformVariableSetter: {variable: $Data/Loot/Target}
      - name: Basket
        components: [RectTransform: {}, RectTransformVariableSetter: {variable: $Data/Loot/Basket}]
      - name: Collector
        components: [RectTransform: {}, LootUICollector: {_lootIconPoolObject: $Data/Loot/IconEntry}]
  - name: Farm
    components:
      - LootGenerator: {_onGetReward: [{target: $Data/Loot/Paid, call: Increment}, {target: ".:RewardTaker", call: Take}]}
      - RewardTaker: {}
  - name: Spawner
    components:
      - LootSpawner: {_timeSpawn: 1, _lootTemplate: $Data/Loot/AppleEntry, _spawnPoints: [../A, ../B]}
  - {name: A, position: [5, 0, 0]}
  - {name: B}
  - name: Magnet
    components: [{LootMagnit: {}}]
  - name: Near
    position: [0.05, 0, 0]
    components: [{MaginitableObject: {_useMagnite: true}}]
  - name: Far
    position: [3, 0, 0]
    components: [{MaginitableObject: {_useMagnite: true}}]
)");
    }
    void Begin() {
        // The extra frame lets the scene's components update once before a test touches them.
        Start().LoadScene("Main");
        Frames(1);
    }
    Engine::Entity* Find(const std::string& path) { return Engine().ActiveScene().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        // The path must lead to an existing entity, as the result of Find is used directly.
        return Find(path)->GetComponent<T>();
    }

    LogGuard log;
};

TEST_F(LootTest, TheGeneratorCountsFromItsStartPaysOnEntryAndKeepsItsCount) {
    // The stored count has to be there before the scene loads, because the generator takes it up
    // from the settings under a key that ends in its entity's name.
    Start().GetSettings().SetInt("AccumulatedCount.Farm", 35);
    Engine().LoadScene("Main");
    auto* farm = Get<QuestEngine::LootGenerator>("/Farm");
    EXPECT_EQ(farm->AccumulatedCount(), 35);
    farm->OnPlayerEnter();  // not started: nothing is paid
    EXPECT_EQ(Engine().Assets().Load<Counter>("Data/Loot/Paid").value, 0);

    farm->StartGenereting();
    farm->OnPlayerEnter();
    // One entry pays the whole heap as a single reward of 35, not 35 rewards of one, and the count
    // then starts again from 0.
    EXPECT_EQ(Get<RewardTaker>("/Farm")->counts, std::vector<int>{35});
    EXPECT_EQ(farm->AccumulatedCount(), 0);
    // About 600 frames bring 10, one for every 60. After the boost 60 frames bring 2, so the rate
    // has doubled and the count goes from 10 to 12.
    Frames(601);
    EXPECT_EQ(farm->AccumulatedCount(), 10);
    farm->Boost();
    Frames(60);
    EXPECT_EQ(farm->AccumulatedCount(), 12);
    // Loading the scene again replaces this farm, so its 12 must have reached the settings by
    // then. Paid stays at 1: neither the early entry nor the reload paid anything.
    Engine().LoadScene("Main");
    EXPECT_EQ(Engine().GetSettings().GetInt("AccumulatedCount.Farm"), 12);
    EXPECT_EQ(Engine().Assets().Load<Counter>("Data/Loot/Paid").value, 1);
}

TEST_F(LootTest, TheSpawnerRefillsOnlyWhenEveryPointIsEmpty) {
    Begin();
    Get<QuestEngine::LootSpawner>("/Spawner")->StartSpawning();
    // With _timeSpawn at 1, these frames are enough for the first fill, which puts one apple on
    // each point.
    Frames(61);
    ASSERT_EQ(Find("/A")->Children().size(), 1u);
    EXPECT_EQ(Find("/A")->Children()[0]->GetTransform().Position(), glm::vec3(5, 0, 0));
    // Only B is emptied. A still holds its apple, so twice the spawn time passes without a refill.
    Engine().DestroyNow(*Find("/B")->Children()[0]);
    Frames(120);
    EXPECT_EQ(Find("/B")->Children().size(), 0u);
    // Now both points are empty, and one more spawn time fills them again.
    Engine().DestroyNow(*Find("/A")->Children()[0]);
    Frames(60);
    EXPECT_EQ(Find("/B")->Children().size(), 1u);
}

TEST_F(LootTest, TheMagnetDropsArrivedLootAndPullsTheRest) {
    Begin();
    auto* magnet = Get<QuestEngine::LootMagnit>("/Magnet");
    magnet->OnLootTriggererd(Find("/Near"));
    magnet->OnLootTriggererd(Find("/Far"));
    magnet->OnLootTriggererd(Find("/A"));  // not magnetic: dropped
    Frames(1);
    // After one frame only Far is left in the list. Near counted as arrived and was dropped
    // without being moved, and A was never taken in.
    EXPECT_EQ(magnet->loots.size(), 1u);
    EXPECT_EQ(Find("/Near")->GetTransform().Position().x, 0.05f);
    EXPECT_LT(Find("/Far")->GetTransform().Position().x, 3.0f);
    // Thirty more frames bring Far within the arrival distance, where it leaves the list as well.
    Frames(30);
    EXPECT_TRUE(magnet->loots.empty());
}

TEST_F(LootTest, ThePickedUpKindFliesAnIconPerItemHalfASecondApart) {
    Begin();
    auto& berries = Engine().Assets().Load<QuestEngine::Loot>("Data/Loot/Berries");
    Get<QuestEngine::LootUICollector>("/Canvas/Collector")->OnLootPickuped(&berries);
    auto icons = [&] { return Find("/Canvas/Collector")->Children().size(); };
    // All three icons exist from the start; it is their landings that are spaced out, not their
    // creation.
    ASSERT_EQ(icons(), 3u);
    // An icon flying to a pictured counter wears its picture and size, else its own at its own size.
    auto* coin = Find("/Canvas/Collector")->Children()[0]->GetComponent<Engine::UIImage>();
    auto* berry = Find("/Canvas/Collector")->Children()[2]->GetComponent<Engine::UIImage>();
    EXPECT_EQ(coin->GetSprite(), &Engine().Assets().Load<Engine::Sprite>("Interface/Coin"));
    // The coin icon takes the size of the counter it flies to, not the 20 by 10 of its sprite.
    EXPECT_EQ(coin->GetRectTransform().SizeDelta(), glm::vec2(40, 40));
    EXPECT_EQ(berry->GetSprite(), &Engine().Assets().Load<Engine::Sprite>("Interface/Berry"));
    EXPECT_EQ(berry->GetRectTransform().SizeDelta(), glm::vec2(20, 10));
    // The first icon has landed by frame 63, and each of the others follows 30 frames later.
    Frames(63);
    EXPECT_EQ(icons(), 2u);
    Frames(30);
    EXPECT_EQ(icons(), 1u);
    Frames(30);
    EXPECT_EQ(icons(), 0u);
}

TEST_F(LootTest, TheIconShowsNoNumberForASingleItem) {
    Begin();
    auto& entry = Engine().Assets().Load<GameCore::PoolObject>("Data/Loot/IconEntry");
    // Pop reaches the pool through the variable that the scene's setter fills, so Begin has to
    // come first.
    auto* icon = entry.Pop<QuestEngine::LootIcon>(&Find("/Canvas")->GetTransform());
    ASSERT_NE(icon, nullptr);
    auto* label = icon->GetEntity().GetComponent<Engine::Label>();
    icon->Init(nullptr, 1);
    // For a count of one only the number is left out: the space after the sprite tag stays.
    EXPECT_EQ(label->Text(), "<sprite name=plus> ");
    icon->Init(nullptr, 5);
    EXPECT_EQ(label->Text(), "<sprite name=plus> 5");
}

TEST_F(LootTest, EachPickUpOfAKindAnnouncesThatKindAndItsTaskCountsIt) {
    // The chain is: Apple's pick-up wire raises Picked, the listener on this entity hears it and
    // calls the task, and the task compares the loot with its own kind before it counts.
    Write("Scenes/Pick.yaml", R"(
entities:
  - name: Apples
    components:
      - CollectTask: {_count: 2, _loot: $Data/Loot/Apple}
      - GameEventListenerLoot:
          Event: $Data/Loot/Picked
          Responce: [{target: ".:CollectTask", call: OnLootPicuped}]
)");
    Start().LoadScene("Pick");
    auto& apple = Engine().Assets().Load<QuestEngine::Loot>("Data/Loot/Apple");
    auto* task = Get<QuestEngine::CollectTask>("/Apples");
    task->StartTask();
    apple.OnLootPicuped(Find("/Apples"));
    EXPECT_EQ(task->Progress()->Text(), "1/2");
    // Who picked the apple up has no bearing on the count, so null counts like an entity.
    apple.OnLootPicuped(nullptr);
    EXPECT_EQ(task->Progress()->Text(), "2/2");
}

}  // namespace
}  // namespace Tests
