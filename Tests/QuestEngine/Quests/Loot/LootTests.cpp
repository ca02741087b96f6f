#include <gtest/gtest.h>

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

class LootTest : public EngineTest {
protected:
    LootTest() {
        RegisterProbeTypes();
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
  Paid: {Counter: {}}
  Picked: {GameEventLoot: {}}
  Apple: {Loot: {_onPickuped: [{target: $Data/Loot/Picked, call: Raise}]}}
  Berries:
    Loot:
      _itemsInfo: [{_moveUITarget: $Data/Loot/Target}, {_moveUITarget: $Data/Loot/Target}, {_moveUITarget: $Data/Loot/Target}]
)");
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
        components: [RectTransform: {}, RectTransformVariableSetter: {variable: $Data/Loot/Target}]
      - name: Collector
        components: [RectTransform: {}, LootUICollector: {_lootIconPoolObject: $Data/Loot/IconEntry}]
  - name: Farm
    components:
      - LootGenerator: {_onGetReward: [{target: $Data/Loot/Paid, call: Increment}]}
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
        Start().LoadScene("Main");
        Frames(1);
    }
    Engine::Entity* Find(const std::string& path) { return Engine().ActiveScene().Find(path); }
    template <class T>
    T* Get(const std::string& path) {
        return Find(path)->GetComponent<T>();
    }

    LogGuard log;
};

TEST_F(LootTest, TheGeneratorCountsFromItsStartPaysOnEntryAndKeepsItsCount) {
    Start().GetSettings().SetInt("AccumulatedCount.Farm", 35);
    Engine().LoadScene("Main");
    auto* farm = Get<QuestEngine::LootGenerator>("/Farm");
    EXPECT_EQ(farm->AccumulatedCount(), 35);
    farm->OnPlayerEnter();  // not started: nothing is paid
    EXPECT_EQ(Engine().Assets().Load<Counter>("Data/Loot/Paid").value, 0);

    farm->StartGenereting();
    farm->OnPlayerEnter();
    EXPECT_EQ(farm->AccumulatedCount(), 0);
    Frames(601);
    EXPECT_EQ(farm->AccumulatedCount(), 10);
    farm->Boost();
    Frames(60);
    EXPECT_EQ(farm->AccumulatedCount(), 12);
    Engine().LoadScene("Main");
    EXPECT_EQ(Engine().GetSettings().GetInt("AccumulatedCount.Farm"), 12);
    EXPECT_EQ(Engine().Assets().Load<Counter>("Data/Loot/Paid").value, 1);
}

TEST_F(LootTest, TheSpawnerRefillsOnlyWhenEveryPointIsEmpty) {
    Begin();
    Get<QuestEngine::LootSpawner>("/Spawner")->StartSpawning();
    Frames(61);
    ASSERT_EQ(Find("/A")->Children().size(), 1u);
    EXPECT_EQ(Find("/A")->Children()[0]->GetTransform().Position(), glm::vec3(5, 0, 0));
    Engine().DestroyNow(*Find("/B")->Children()[0]);
    Frames(120);
    EXPECT_EQ(Find("/B")->Children().size(), 0u);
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
    EXPECT_EQ(magnet->loots.size(), 1u);
    EXPECT_EQ(Find("/Near")->GetTransform().Position().x, 0.05f);
    EXPECT_LT(Find("/Far")->GetTransform().Position().x, 3.0f);
    Frames(30);
    EXPECT_TRUE(magnet->loots.empty());
}

TEST_F(LootTest, ThePickedUpKindFliesAnIconPerItemHalfASecondApart) {
    Begin();
    auto& berries = Engine().Assets().Load<QuestEngine::Loot>("Data/Loot/Berries");
    Get<QuestEngine::LootUICollector>("/Canvas/Collector")->OnLootPickuped(&berries);
    auto icons = [&] { return Find("/Canvas/Collector")->Children().size(); };
    EXPECT_EQ(icons(), 3u);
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
    auto* icon = entry.Pop<QuestEngine::LootIcon>(&Find("/Canvas")->GetTransform());
    ASSERT_NE(icon, nullptr);
    auto* label = icon->GetEntity().GetComponent<Engine::Label>();
    icon->Init(nullptr, 1);
    EXPECT_EQ(label->Text(), "<sprite name=plus> ");
    icon->Init(nullptr, 5);
    EXPECT_EQ(label->Text(), "<sprite name=plus> 5");
}

TEST_F(LootTest, EachPickUpOfAKindAnnouncesThatKindAndItsTaskCountsIt) {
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
    apple.OnLootPicuped(nullptr);
    EXPECT_EQ(task->Progress()->Text(), "2/2");
}

}  // namespace
}  // namespace Tests
