/*
 * Opens small herd scenes and reads back what stands over an animal: its name, icons and kind, and
 * the fill of its health bar. The helpers take an entity path and look the parts up on each call,
 * so a check sees the scene as it is then. Hits go in through the animal's AI and not through the
 * bar, which puts the event between the two under test as well. The last test leaves the dashboard
 * and checks the health and attack damage that animals take from shared stat assets.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "QuestEngine/World/Damage/DamageValues.h"
#include "QuestEngine/World/Herd/Dashboards/AIDashboard.h"
#include "QuestEngine/World/Herd/Dashboards/AllyStatSetter.h"
#include "QuestEngine/World/Herd/Dashboards/DashboardHealhbar.h"
#include "QuestEngine/World/Records/AnimalData.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/QuestEngine/World/Herd/HerdTest.h"

namespace Tests {
namespace {

using QuestEngine::AnimalData;
using QuestEngine::Gender;

class DashboardTest : public HerdTest {
protected:
    /// What the dashboard over the animal shows: name, age icon, gender icon and kind.
    std::string Shown(const std::string& animal) {
        // Sprites are compared by address with the loaded assets, so this relies on Asset handing
        // out the same object the dashboard was given. An image with no sprite, or with some other
        // one, reads as "none".
        const auto sprite = [&](const std::string& part) {
            Engine::Sprite* shown = Get<Engine::UIImage>(animal + "/Dashboard/" + part).GetSprite();
            for (const char* name : {"Adult", "Young", "Male", "Female"})
                if (shown == &Asset<Engine::Sprite>(std::string("Data/Herd/") + name))
                    return std::string(name);
            return std::string("none");
        };
        return Get<Engine::Label>(animal + "/Dashboard/Name").Text() + " " + sprite("Age") + " " +
               sprite("Gender") + " " + Get<Engine::Label>(animal + "/Dashboard/Kind").Text();
    }
    float Fill(const std::string& animal) {
        return Get<Engine::UIImage>(animal + "/Dashboard/Health").FillAmount();
    }
    void Hit(const std::string& animal, int amount) {
        QuestEngine::DamageSystem::DamageValues hit;
        hit.SetAmount(amount);
        hit.SetTarget(&At(animal));
        AI(animal).GetDamage(&hit);
    }
};

TEST_F(DashboardTest, ADashboardShowsTheRecordItIsGivenAndTheCreaturesKind) {
    OpenHerd(Animal("Kit", {3, 0, 3}, "Cria"));
    Frames(1);
    // The expected text begins with a space because the name before it is empty.
    EXPECT_EQ(Shown("/Kit"), " none none Alpaca") << "a young waiting for its name shows no record";
    Ally("/Kit").Init(std::make_shared<AnimalData>("Bella", Gender::FEMALE, true));
    EXPECT_EQ(Shown("/Kit"), "Bella Young Female Alpaca");

    auto grown = std::make_shared<AnimalData>("Bo", Gender::MALE, false);
    Ally("/Kit").Init(grown);
    EXPECT_EQ(Shown("/Kit"), "Bo Adult Male Alpaca");
    // The animal holds this same record through the shared pointer, so the rename reaches its data
    // at once. Only the label lags behind until the next fill.
    grown->Name = "Renamed";
    EXPECT_EQ(Shown("/Kit"), "Bo Adult Male Alpaca") << "filled once, not kept in step";
    At("/Kit/Dashboard").SetActive(false);
    At("/Kit/Dashboard").SetActive(true);
    EXPECT_EQ(Shown("/Kit"), "Renamed Adult Male Alpaca") << "enabling fills it again";
}

TEST_F(DashboardTest, TheHealthBarEasesToEachHitAndListensOnceHoweverOftenItIsSwitched) {
    OpenHerd(Animal("Kit", {3, 0, 3}, "Cria") + Animal("Mo", {-3, 0, 3}, "Cria"));
    Frames(1);
    CreatureAI::CreatureAISystem& kit = AI("/Kit");
    EXPECT_EQ(kit.OnHealthValueChnaged().Count(), 1u);
    // Two rounds make a leftover listener visible: adding one on each enabling without taking the
    // old one off would bring the count from 1 to 3.
    for (int i = 0; i < 2; ++i) {
        At("/Kit/Dashboard").SetActive(false);
        At("/Kit/Dashboard").SetActive(true);
    }
    EXPECT_EQ(kit.OnHealthValueChnaged().Count(), 1u);
    EXPECT_EQ(Fill("/Kit"), 1);

    Hit("/Kit", 10);  // of 20
    // The hit leaves 10 of 20, so the bar heads for 0.5. After 0.25 s it is still on the way, and
    // after 0.55 s in all it has arrived.
    Play(0.25f);
    EXPECT_GT(Fill("/Kit"), 0.5f);
    EXPECT_LT(Fill("/Kit"), 1);
    Play(0.3f);
    EXPECT_FLOAT_EQ(Fill("/Kit"), 0.5f);
    // Five more leave 5 of 20, a fill of 0.25.
    Hit("/Kit", 5);
    Play(0.55f);
    EXPECT_FLOAT_EQ(Fill("/Kit"), 0.25f) << "each hit moves it once";

    // Switched off, it hears nothing; on again, it starts full.
    At("/Kit/Dashboard").SetActive(false);
    // This hit takes the health to 4 of 20, which would be a fill of 0.2, yet the bar stays at
    // 0.25.
    Hit("/Kit", 1);
    Play(0.55f);
    EXPECT_FLOAT_EQ(Fill("/Kit"), 0.25f);
    At("/Kit/Dashboard").SetActive(true);
    EXPECT_EQ(Fill("/Kit"), 1);

    // Another source takes the place of the first.
    auto& bar = Get<QuestEngine::DashboardHealhbar>("/Kit/Dashboard/Health");
    // Passing the same source twice must add one listener, not two: Mo's count ends at 2, not 3.
    bar.InitByHelthable(&AI("/Mo"));
    bar.InitByHelthable(&AI("/Mo"));
    EXPECT_EQ(kit.OnHealthValueChnaged().Count(), 0u);
    EXPECT_EQ(AI("/Mo").OnHealthValueChnaged().Count(), 2u) << "its own bar and this one";
}

TEST_F(DashboardTest, HerdAnimalsTakeThePlayersHealthAndHitAndGrowWithItsUpgrades) {
    // Health and Energy raise the same Upgraded event, so the setter has to tell by the stat
    // passed along whether the upgrade concerns it. The first two entries of Maxima, 100 and 150,
    // are the maxima before and after one upgrade.
    Write("Data/Stats.yaml", R"(
assets:
  Maxima: {FloatRuntimeSet: {items: [100, 150, 200, 250, 300, 350, 400, 450, 500, 550]}}
  Upgraded: {GameEventStatType: {}}
  Health: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima, _onUpgraded: [{target: $Data/Stats/Upgraded, call: Raise}]}}
  Energy: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima, _onUpgraded: [{target: $Data/Stats/Upgraded, call: Raise}]}}
  Hit: {IntVariable: {_value: 7}}
)");
    Write("Templates/Strong.yaml",
          AnimalTemplate("Strong",
                         R"(    - AllyStatSetter: {_health: $Data/Stats/Health, _damage: $Data/Stats/Hit}
    - GameEventListenerStatType:
        Event: $Data/Stats/Upgraded
        Responce: [{target: ".:AllyStatSetter", call: OnUpgradeStat}]
)"));
    OpenHerd(Animal("Bo", {3, 0, 3}, "Strong") + Animal("Mo", {-3, 0, 3}, "Strong"));
    Frames(1);
    for (const char* animal : {"/Bo", "/Mo"}) {
        EXPECT_EQ(AI(animal).CurrentHealth(), 100) << animal;
        EXPECT_EQ(AI(animal).StartingHealth(), 100);
        for (int attack = 0; attack < 3; ++attack)
            EXPECT_EQ(AI(animal).AttackDamage(attack), 7);
    }

    Hit("/Bo", 30);
    Asset<QuestEngine::StatType>("Data/Stats/Energy").Upgrade();
    EXPECT_EQ(AI("/Bo").CurrentHealth(), 70) << "another stat changes nothing";
    Asset<QuestEngine::StatType>("Data/Stats/Health").Upgrade();
    // The upgrade also refills: 70 becomes the full 150, not 70 plus the gain of 50.
    EXPECT_EQ(AI("/Bo").CurrentHealth(), 150);
    EXPECT_EQ(AI("/Mo").StartingHealth(), 150);

    Hit("/Mo", 30);
    // Mo stands at 120 after the hit. Switching it off and on brings back 150, and the attack
    // damage read afterwards is the new 9.
    Asset<GameCore::IntVariable>("Data/Stats/Hit").SetValue(9);
    At("/Mo").SetActive(false);
    At("/Mo").SetActive(true);
    EXPECT_EQ(AI("/Mo").CurrentHealth(), 150) << "enabling heals to the current maximum";
    EXPECT_EQ(AI("/Mo").AttackDamage(2), 9);
}

}  // namespace
}  // namespace Tests
