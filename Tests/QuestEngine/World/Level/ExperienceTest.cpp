/*
 * Checks how experience turns into levels and how the bar on screen shows it. The fixture writes
 * one YAML asset file before the engine starts, and the tests then load the controller and its
 * variables by path. Those variables are the shared state: a test sets Experience or Level
 * directly, calls AddExperience and reads the same variables back. AddExperience(0) makes the
 * controller look at them again without changing the sum.
 */
#include <gtest/gtest.h>

#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Level/ExperienceController.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {
namespace {

// Highest level 5, 100 experience a level; the level-ups are counted.
const char* levelAssets = R"(
assets:
  MaxLevel: {IntVariable: {_value: 5}}
  Level: {IntVariable: {isSavable: true, defaultValue: 1}}
  Experience: {IntVariable: {isSavable: true}}
  Thresholds: {IntRuntimeSet: {items: [100, 100, 100, 100, 100]}}
  LevelUps: {IntVariable: {}}
  Controller:
    ExperienceController:
      _maxPlayerLevel: $Data/Levels/MaxLevel
      _playerLevel: $Data/Levels/Level
      _currentExperience: $Data/Levels/Experience
      _maxExperienceByLevel: $Data/Levels/Thresholds
      _onLevelUp: [{target: $Data/Levels/LevelUps, call: Increment}]
)";

class ExperienceTest : public WorldTest {
protected:
    ExperienceTest() { Write("Data/Levels.yaml", levelAssets); }
    QuestEngine::ExperienceController& Controller() {
        return Asset<QuestEngine::ExperienceController>("Data/Levels/Controller");
    }
    GameCore::IntVariable& Variable(const std::string& name) {
        return Asset<GameCore::IntVariable>("Data/Levels/" + name);
    }
    int Level() { return Variable("Level").Value(); }
    int Experience() { return Variable("Experience").Value(); }
};

TEST_F(ExperienceTest, OneLevelPerCallUpToTheHighest) {
    Start();
    QuestEngine::ExperienceController& controller = Controller();
    std::vector<float> fractions;
    controller.OnExperianceChanged.Add(&controller, [&](float f) { fractions.push_back(f); });
    // 90 + 30 makes 120; the threshold of 100 is taken off, which leaves 20 at level 2.
    Variable("Experience").SetValue(90);
    controller.AddExperience(30);
    EXPECT_EQ(Level(), 2);
    EXPECT_EQ(Experience(), 20);
    EXPECT_EQ(Variable("LevelUps").Value(), 1);

    controller.AddExperience(230);
    EXPECT_EQ(Level(), 3) << "one level per call";
    EXPECT_EQ(Experience(), 150);
    // Adding nothing still settles what is owed: 150 - 100 leaves 50, and 50 of 100 is reported as
    // 0.5.
    controller.AddExperience(0);
    EXPECT_EQ(Level(), 4);
    EXPECT_EQ(Experience(), 50);
    EXPECT_FLOAT_EQ(fractions.back(), 0.5f);

    // 50 + 60 passes the threshold, yet the remainder of 10 is not kept at level 5: the sum stands
    // at 100, so the bar is full.
    controller.AddExperience(60);
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Experience(), 100) << "the last threshold at the highest level";
    controller.AddExperience(500);
    EXPECT_EQ(Level(), 5);
    EXPECT_EQ(Experience(), 100);
    EXPECT_EQ(fractions.back(), 1.0f);
    EXPECT_EQ(Variable("LevelUps").Value(), 4);
}

TEST_F(ExperienceTest, AStoredLevelOutsideTheThresholdsIsBroughtIntoRange) {
    for (auto [stored, kept] : std::vector<std::pair<int, int>>{{9, 5}, {0, 1}, {-2, 1}}) {
        Start(true);
        // The settings must be written before Controller() is used in this run. 10 + 5 stays below
        // 100, so no level-up can hide the correction of the level.
        Engine().GetSettings().SetInt("Level", stored);
        Engine().GetSettings().SetInt("Experience", 10);
        EXPECT_NO_THROW(Controller().AddExperience(5)) << stored;
        EXPECT_EQ(Level(), kept) << stored;
    }
}

TEST_F(ExperienceTest, TheBarCompletesADueLevelUpAndShowsTheLevel) {
    const std::string scene = R"(
entities:
  - name: Bar
    active: false
    components:
      - Slider: {}
      - Label: {}
      - ExperienceSlider: {ctrl: $Data/Levels/Controller, _experiensValues: /Bar}
)";
    Open(scene);
    // The bar is still inactive here, so the 140 waits until enabling it: 140 - 100 leaves 40 of
    // 100.
    Variable("Experience").SetValue(140);
    At("/Bar").SetActive(true);
    EXPECT_EQ(Level(), 2) << "enabling the bar turns credited experience into a level";
    EXPECT_EQ(Get<Engine::Label>("/Bar").Text(), "40/100");
    EXPECT_FLOAT_EQ(Get<Engine::Slider>("/Bar").Value(), 0.4f);

    Variable("Level").SetValue(5);
    Controller().AddExperience(0);
    EXPECT_EQ(Get<Engine::Label>("/Bar").Text(), "REACHED MAX LEVEL");
    EXPECT_EQ(Get<Engine::Slider>("/Bar").Value(), 1.0f);

    At("/Bar").SetActive(false);
    // At level 1 a listening bar would show a count again, so the unchanged text proves that it no
    // longer hears the controller.
    Variable("Level").SetValue(1);
    Controller().AddExperience(0);
    EXPECT_EQ(Get<Engine::Label>("/Bar").Text(), "REACHED MAX LEVEL") << "a disabled bar stops listening";
}

}  // namespace
}  // namespace Tests
