/*
 * Checks requirements that depend on a stat, either on its level or on its current share of the
 * maximum, along with the icons they offer and the row that displays them. All of them refer to
 * the same Food asset, which tests upgrade or lower to change the answers. The expected icons and
 * sizes rest on two sprites cut from one tiny picture.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Image.h"
#include "QuestEngine/Quests/Requirements/RequirementViews.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

class StatRequirementTest : public QuestTest {
protected:
    StatRequirementTest() {
        // Fill is the whole picture of 2 by 2 and Big a cut of 2 by 1, so the two can be told
        // apart by size as well as by identity.
        Write("Interface/Fill.yaml", "Sprite: {path: Interface/Fill.png}\n");
        Write("Interface/Big.yaml", "Sprite: {path: Interface/Fill.png, rect: [0, 0, 2, 1]}\n");
        Engine::SavePng(Engine::Image{2, 2, std::vector<uint8_t>(16, 255)},
                        Resources() / "Interface" / "Fill.png");
        // At its first level Food has a maximum of 100, which the share tests count from. In Kind
        // the size class Middle holds the sprite named Big, and the class Big holds Fill.
        Write("Data/Stats.yaml", R"(assets:
  Maxima: {FloatRuntimeSet: {items: [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000]}}
  Food: {StatType: {_maxValuesByLevel: $Data/Stats/Maxima, _fillImage: $Interface/Fill}}
  Kind: {UIReward: {_icon: [{type: Middle, data: $Interface/Big}, {type: Big, data: $Interface/Fill}]}}
)");
        std::string images;
        // These become children of Row, and the view finds its icon and indicators by these names.
        for (const char* name : {"Icon", "C0", "C1", "C2", "N0", "N1", "N2", "N3", "N4"})
            images +=
                std::string("      - {name: ") + name + ", components: [{RectTransform: {}}, {Image: {}}]}\n";
        // Level borrows its icons from Kind, Player and Herd list their own, and Half has none.
        // NotFull sets no minValue and so falls back on the default share of 1.
        Run(R"(
  - name: Mission
    children:
      - {name: Level, components: [{StatRequirement: {_stat: $Data/Stats/Food, _rewardType: $Data/Stats/Kind, _neededLevel: {ConstantValue: 2}}}]}
      - {name: Half, components: [{StatRequirmentsByCurrentPercent: {_stat: $Data/Stats/Food, minValue: 0.5}}]}
      - {name: NotFull, components: [{StatRequirmentsByCurrentPercent: {_stat: $Data/Stats/Food}}]}
      - {name: Player, components: [{LevelRequirement: {_icon: [{type: Big, data: $Interface/Fill}]}}]}
      - {name: Herd, components: [{AllyCountRequirement: {_icon: [{type: Middle, data: $Interface/Big}]}}]}
  - name: Row
    components: [{StatRequrimentView: {_iconType: Big, _icon: Icon, _currentLevelIndicators: [C0, C1, C2], _neededLevelIndicators: [N0, N1, N2, N3, N4]}}]
    children:
)" + images);
    }
    QuestEngine::IRequirement& Requirement(const std::string& name) {
        return *At("/Mission/" + name).GetComponent<QuestEngine::IRequirement>();
    }
    QuestEngine::StatType& Food() { return Asset<QuestEngine::StatType>("Data/Stats/Food"); }
    LogGuard guard;
};

TEST_F(StatRequirementTest, AStatRequirementAsksForALevel) {
    // Food starts at level 1 and the requirement asks for 2, so one upgrade satisfies it.
    EXPECT_FALSE(Requirement("Level").IsSatisfied());
    EXPECT_EQ(Requirement("Level").Description(), "<b><color=#FF0000>LVL 2</color></b>");
    Food().Upgrade();
    EXPECT_TRUE(Requirement("Level").IsSatisfied());
    EXPECT_EQ(Requirement("Level").Description(), "<b><color=#00FF00>LVL 2</color></b>");
}

TEST_F(StatRequirementTest, AShareRequirementHoldsWhileTheStatIsBelowIt) {
    // The stat starts full, and a full stat is not below a share of 1.
    EXPECT_FALSE(Requirement("NotFull").IsSatisfied());
    EXPECT_EQ(Requirement("Half").Description(), "Need Food from <b><color=#FF0000>0.5</color></b>");
    // 50 of 100 is exactly the share of 0.5, and the comparison is strict, so Half is still not
    // satisfied. At 49.9 it is.
    Food().SetCurrent_value(50);
    EXPECT_FALSE(Requirement("Half").IsSatisfied());
    EXPECT_TRUE(Requirement("NotFull").IsSatisfied());
    Food().SetCurrent_value(49.9f);
    EXPECT_TRUE(Requirement("Half").IsSatisfied());
    EXPECT_EQ(Requirement("NotFull").Description(), "Need Food from <b><color=#00FF00>1</color></b>");
}

// The offer shows every requirement as a line with icons: a stat requirement borrows its reward
// kind's, the others have their own.
TEST_F(StatRequirementTest, EveryRequirementOffersItsIconsBySizeClass) {
    using QuestEngine::RewardIconType;
    auto& fill = Asset<Engine::Sprite>("Interface/Fill");
    auto& big = Asset<Engine::Sprite>("Interface/Big");
    const struct {
        const char* name;
        // Expected icons are pairs of size class and sprite, in the order the assets list them.
        QuestEngine::RewardIcons icons;
    } cases[] = {{"Level", {{RewardIconType::Middle, &big}, {RewardIconType::Big, &fill}}},
                 {"Player", {{RewardIconType::Big, &fill}}},
                 {"Herd", {{RewardIconType::Middle, &big}}},
                 {"Half", {}}};
    for (const auto& c : cases) {
        // The icons are read through the wider mission line interface, the one an offer uses.
        QuestEngine::IMissionInfo& line = Requirement(c.name);
        EXPECT_EQ(line.Icon(), c.icons) << c.name;
    }
}

TEST_F(StatRequirementTest, TheViewLightsOneIndicatorMoreThanTheLevel) {
    QuestEngine::IRequirementView& view = *At("/Row").GetComponent<QuestEngine::IRequirementView>();
    // Half reads the same stat, but the row takes only the requirement for a level.
    EXPECT_FALSE(view.IsMyRequriment(&Requirement("Half")));
    view.Init(&Requirement("Level"));
    for (int i = 0; i < 5; ++i) {
        // The needed level is 2, so N0, N1 and N2 are lit and the last two are off.
        EXPECT_EQ(At("/Row/N" + std::to_string(i)).ActiveSelf(), i <= 2) << i;
        // The unlit indicators get the stat's picture too.
        EXPECT_EQ(On<Engine::UIImage>("/Row/N" + std::to_string(i)).GetSprite(), Food().FillImage()) << i;
    }
    // Without this, the sprite checks above would also pass if both sides were null.
    EXPECT_NE(Food().FillImage(), nullptr);
    // The icon of the view's size class, at the sprite's own size.
    EXPECT_EQ(On<Engine::UIImage>("/Row/Icon").GetSprite(), Food().FillImage());
    // The class Big leads to the Fill sprite of 2 by 2; the other sprite would give 2 by 1.
    EXPECT_EQ(On<Engine::RectTransform>("/Row/Icon").SizeDelta(), glm::vec2(2, 2));
    // Level 1 lights two of the current level's indicators.
    EXPECT_TRUE(At("/Row/C1").ActiveSelf());
    EXPECT_FALSE(At("/Row/C2").ActiveSelf());
}

}  // namespace
}  // namespace Tests
