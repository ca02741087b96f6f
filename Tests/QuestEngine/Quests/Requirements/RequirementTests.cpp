/*
 * Checks that level and ally requirements follow the variables they read, and that the view
 * factory matches a requirement to a view. The variables are shared assets: a test changes one
 * through Asset, and the requirement in the scene answers differently on the next call. The view
 * rows sit under an inactive parent and are still found by path.
 */
#include <gtest/gtest.h>

#include "QuestEngine/Quests/Requirements/RequirementViews.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class RequirementTest : public QuestTest {
protected:
    RequirementTest() {
        // The level is one short of the 5 that is needed, so a single change to the variable turns
        // the answer.
        Write("Data/PlayerLevel.yaml", "IntVariable: {defaultValue: 4}");
        Write("Data/AllyCount.yaml", "IntVariable: {defaultValue: 0}");
        Run(R"(
  - name: Mission
    children:
      - {name: Level, components: [{LevelRequirement: {_playerlevel: $Data/PlayerLevel, _neededLevel: {ConstantValue: 5}}}]}
      - {name: Herd, components: [{AllyCountRequirement: {_allyCount: $Data/AllyCount}}]}
      - {name: Two, components: [{AllyCountRequirement: {_allyCount: $Data/AllyCount, _neededAllyCount: {ConstantValue: 2}}}]}
  - name: Views
    active: false
    children:
      - name: LevelRow
        components: [{LevelRequirementView: {_neededLevel: Needed, _levelText: Text}}]
        children:
          - {name: Needed, components: [{RectTransform: {}}, {Label: {}}]}
          - {name: Text, components: [{RectTransform: {}}, {Label: {}}]}
)");
    }
    QuestEngine::IRequirement& Requirement(const std::string& name) {
        return *At("/Mission/" + name).GetComponent<QuestEngine::IRequirement>();
    }
    LogGuard guard;
};

TEST_F(RequirementTest, RequirementsReadTheLiveValuesAndColourTheirText) {
    auto& level = On<QuestEngine::LevelRequirement>("/Mission/Level");
    EXPECT_FALSE(level.IsSatisfied());
    // The needed level is shown, not the current one; red means not yet satisfied and green
    // satisfied.
    EXPECT_EQ(level.Description(), "<b><color=#FF0000>5</color></b>");
    Asset<GameCore::IntVariable>("Data/PlayerLevel").SetValue(5);
    // Reaching the needed level exactly is enough.
    EXPECT_TRUE(level.IsSatisfied());
    EXPECT_EQ(level.Description(), "<b><color=#00FF00>5</color></b>");

    // Herd sets no needed count, and zero allies already satisfy its default.
    EXPECT_TRUE(Requirement("Herd").IsSatisfied());
    // The text names the variable asset, here AllyCount.
    EXPECT_EQ(Requirement("Two").Description(), "Need AllyCount from <b><color=#FF0000>2</color></b>");
    Asset<GameCore::IntVariable>("Data/AllyCount").SetValue(2);
    EXPECT_TRUE(Requirement("Two").IsSatisfied());
}

TEST_F(RequirementTest, TheFactoryPicksTheFirstViewThatTakesTheKind) {
    QuestEngine::RequrimentViewFactory factory;
    // A provider without a view comes first, so the search has to pass over it to reach the row.
    factory._providers.push_back({});
    factory._providers.push_back({&At("/Views/LevelRow")});
    EXPECT_EQ(factory.GetTemplate(&Requirement("Level")), &At("/Views/LevelRow"));
    // The row takes only level requirements, and with no other provider left the result is null.
    EXPECT_EQ(factory.GetTemplate(&Requirement("Herd")), nullptr);

    QuestEngine::IRequirementView& view = *factory._providers[1].View();
    view.Init(&Requirement("Level"));
    EXPECT_EQ(On<Engine::Label>("/Views/LevelRow/Needed").Text(), "<b><color=#FF0000>5</color></b>");
    // The needed level carries its colour in tags inside the text, while this label is coloured as
    // a whole.
    EXPECT_EQ(On<Engine::Label>("/Views/LevelRow/Text").GetColor(), Engine::Color::Red);
    // A view given a kind it does not take throws instead of showing something wrong, so callers
    // ask the factory first.
    EXPECT_THROW(view.Init(&Requirement("Herd")), std::invalid_argument);
}

}  // namespace
}  // namespace Tests
