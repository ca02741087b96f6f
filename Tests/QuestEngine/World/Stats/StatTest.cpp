/*
 * Exercises a stat asset through its whole use: writes to its value, upgrades through its levels,
 * reloading a stored level from the settings, and the scene components that show, drain or follow
 * it. The fixture writes the assets in its constructor, with the stat's events wired to variables,
 * so a test learns how often an event was raised, or with what value, by reading those variables.
 * Asset files have to be written before Start or Open, and paths are looked up after it.
 */
#include <gtest/gtest.h>

#include "Engine/Animals/Animal.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Stats/StatIsLessThenPercent.h"
#include "QuestEngine/World/Stats/StatSlider.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {
namespace {

using QuestEngine::StatType;

// A stat of 100 more a level, and counters of what it raises.
const char* statAssets = R"(
assets:
  Prices: {IntRuntimeSet: {items: [10, 20, 30, 40, 50, 60, 70, 80, 90, 95]}}
  Maxima: {FloatRuntimeSet: {items: [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000]}}
  Empty: {IntVariable: {}}
  Changes: {IntVariable: {}}
  Fraction: {FloatVariable: {}}
  Max: {FloatVariable: {}}
  Upgrades: {IntVariable: {}}
  Health:
    StatType:
      _pricesByLevel: $Data/Stats/Prices
      _maxValuesByLevel: $Data/Stats/Maxima
      _onStatIsEmpty: [{target: $Data/Stats/Empty, call: Increment}]
      _onValueChanged: [{target: $Data/Stats/Changes, call: Increment}]
      _onPercentageChanged: [{target: $Data/Stats/Fraction, call: SetValue}]
      _onUpgradeMaxValue: [{target: $Data/Stats/Max, call: SetValue}]
      _onUpgraded: [{target: $Data/Stats/Upgrades, call: Increment}]
  Quarter: {StatIsLessThenPercent: {_stat: $Data/Stats/Health, _percent: 0.25}}
)";

class StatTest : public WorldTest {
protected:
    // gtest builds a new fixture for each test, so the assets are written afresh before a test
    // body runs, which then only adds what it needs beyond them.
    StatTest() { Write("Data/Stats.yaml", statAssets); }
    StatType& Health() { return Asset<StatType>("Data/Stats/Health"); }
    int Count(const std::string& name) { return Asset<GameCore::IntVariable>("Data/Stats/" + name).Value(); }
    float Number(const std::string& name) {
        return Asset<GameCore::FloatVariable>("Data/Stats/" + name).Value();
    }
};

TEST_F(StatTest, ValueWritesClampAndRaiseOnlyOnChange) {
    Start();
    StatType& health = Health();
    // At level 1 the maximum is the first entry of Maxima, 100, and the stat starts full. This
    // write therefore changes nothing and must raise nothing.
    health.SetCurrent_value(100);
    EXPECT_EQ(Count("Changes"), 0) << "the value it has already";
    health.Increace(50);
    EXPECT_EQ(health.Current_value(), 100) << "no more than the maximum, and unchanged";
    // Two changes are counted here: 100 to 5, then 5 - 7 = -2, which is clamped to 0 and also
    // raises the empty event. The later decrease from 0 ends at 0 again, so neither counter moves.
    health.SetCurrent_value(5);
    health.Decreace(7);
    EXPECT_EQ(health.Current_value(), 0);
    EXPECT_EQ(Count("Empty"), 1);
    EXPECT_EQ(Number("Fraction"), 0);
    health.Decreace(7.0f);
    EXPECT_EQ(Count("Empty"), 1) << "emptied once";
    EXPECT_EQ(Count("Changes"), 2);

    // 25 of 100 is exactly the limit of 0.25, and the limit itself still counts as true. One point
    // more, 26, is 0.26 and turns the answer to false.
    health.SetCurrent_value(25);
    EXPECT_TRUE(Asset<QuestEngine::StatIsLessThenPercent>("Data/Stats/Quarter").Value()) << "at a quarter";
    health.Increace(1);
    EXPECT_FALSE(Asset<QuestEngine::StatIsLessThenPercent>("Data/Stats/Quarter").Value());
}

TEST_F(StatTest, LevelsStopAtTenRefillAndAreStored) {
    // One limit lies below the ten entries of the table and one above it, to tell the effect of
    // _maxLevel from that of the table's length.
    Write("Data/Capped.yaml", R"(
assets:
  Energy: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima, _maxLevel: 5}}
  Food: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima, _maxLevel: 12}}
)");
    Start();
    StatType& health = Health();
    health.SetCurrent_value(30);
    // Level n reads entry n - 1 of both tables: at level 2 the maximum is 200 and the price 20.
    // The new level is in the settings as soon as the upgrade returns.
    health.Upgrade();
    EXPECT_EQ(health.Level(), 2);
    EXPECT_EQ(health.Current_value(), 200) << "an upgrade refills";
    EXPECT_EQ(Number("Max"), 200);
    EXPECT_EQ(health.UpgradePrice(), 20);
    EXPECT_EQ(Engine().GetSettings().GetInt("HealthLevel"), 2);

    // SetLevel raises no upgrade event, so the count of 2 comes from the two Upgrade calls,
    // although the second leaves the level at 10.
    health.SetLevel(10);
    health.Upgrade();
    EXPECT_EQ(health.Level(), 10);
    EXPECT_EQ(Count("Upgrades"), 2) << "raised at the top level too";
    EXPECT_TRUE(health.FullUpgraded());

    StatType& energy = Asset<StatType>("Data/Capped/Energy");
    // _maxLevel decides when the stat reports itself fully upgraded but does not hold SetLevel
    // back: with a limit of 5, level 9 is accepted. Only the table's ten entries clamp, so 12
    // becomes 10, and a stat with a limit of 12 is then not full.
    energy.SetLevel(5);
    EXPECT_TRUE(energy.FullUpgraded());
    energy.SetLevel(9);
    EXPECT_EQ(energy.Level(), 9);
    StatType& food = Asset<StatType>("Data/Capped/Food");
    food.SetLevel(12);
    EXPECT_EQ(food.Level(), 10);
    EXPECT_FALSE(food.FullUpgraded());
}

TEST_F(StatTest, AStoredLevelIsLoadedIntoTheRangeOfTheTables) {
    Start();
    StatType& health = Health();
    health.SetLevel(3);
    // The level set just before has to be taken out of the settings again, or Load would find a 3
    // there and the check would prove nothing.
    Engine().GetSettings().DeleteKey("HealthLevel");
    health.Load();
    EXPECT_EQ(health.Level(), 3) << "nothing stored keeps the level";
    // Stored numbers outside 1 to 10 go to the nearer end, 42 to 10 and -3 to 1, because the level
    // is used to look up the maximum.
    for (auto [stored, loaded] : std::vector<std::pair<int, int>>{{7, 7}, {42, 10}, {0, 1}, {-3, 1}}) {
        Engine().GetSettings().SetInt("HealthLevel", stored);
        health.Load();
        EXPECT_EQ(health.Level(), loaded) << stored;
        EXPECT_NO_THROW(health.Max_value());
    }
}

TEST_F(StatTest, TheBarDrainRelayAndSpeedsFollowTheStat) {
    Open(R"(
entities:
  - name: Bar
    components:
      - Slider: {}
      - Label: {}
      - StatSlider: {_stat: $Data/Stats/Health, _slider: /Bar, _text: /Bar}
  - name: Drain
    components:
      - StatConsumer:
          _stat: $Data/Stats/Health
          consume_time: 0
          consumeValue: 10
          _onStatEmpty: [{target: "/Relay:Recorder", call: Say, with: empty}]
  - name: Alpaca
    components:
      - Animal: {runSpeed: 5, swimSpeed: 2}
      - AnimalEnergyStatUpgadeSpeed: {_energyStat: $Data/Stats/Health}
  - name: Relay
    components:
      - OnStatValueChnaged:
          _stat: $Data/Stats/Health
          _onValueChanged: [{target: "/Relay:Recorder", call: TakeFloat}]
      - Recorder: {}
)");
    // Stored before the first frame runs, since that is when the bar makes the stat load its
    // level.
    Engine().GetSettings().SetInt("HealthLevel", 2);
    StatType& health = Health();
    Frames(1);
    EXPECT_EQ(health.Level(), 2) << "the bar's first frame loads the stored level, without a refill";
    EXPECT_EQ(health.Current_value(), 90) << "drained once from 100";
    auto& alpaca = Get<Engine::Animal>("/Alpaca");
    EXPECT_EQ(alpaca.RunSpeed(), 7);
    EXPECT_EQ(alpaca.SwimSpeed(), 4);
    // With consume_time 0 the drain takes 10 in each frame: 90, 80, 70, then 75.5 after the
    // increase. The relay passes on the difference, not the new value.
    Frames(2);
    health.Increace(5.5f);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Relay:-10", "Relay:-10", "Relay:5.5"}))
        << "the relay starts at the end of the first frame";

    // The label rounds 74.6 to 75 while the slider keeps the unrounded share, 74.6 / 200 = 0.373.
    health.SetCurrent_value(74.6f);
    auto& bar = Get<QuestEngine::StatSlider>("/Bar");
    bar.OnValueCanged(74.6f);
    EXPECT_EQ(Get<Engine::Label>("/Bar").Text(), "75/200");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("/Bar").Value(), 74.6f / 200);

    // Level 3 gives 5 + 3 = 8 and 2 + 3 = 5. Adding to the current speeds of 7 and 4 instead would
    // pile up with each upgrade.
    health.Upgrade();
    EXPECT_EQ(alpaca.RunSpeed(), 8) << "a unit a level over the speeds it started with";
    EXPECT_EQ(alpaca.SwimSpeed(), 5);

    // The journal is cleared after the write to zero, so that the relay's entry for that change is
    // not among those counted. Draining an empty stat changes no value, which leaves just the
    // drain's own events.
    health.SetCurrent_value(0);
    Journal().clear();
    Frames(2);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Relay:empty", "Relay:empty"}))
        << "once an interval while empty";
}

}  // namespace
}  // namespace Tests
