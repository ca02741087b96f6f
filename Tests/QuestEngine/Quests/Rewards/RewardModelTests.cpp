/*
 * Checks the reward model against assets and a scene that are written to disk before each test.
 * The fixture writes the files, starts the engine and loads the scene; the tests then fetch kinds
 * by name and wrap them in lines with a count. The hooks and the listener end in counter assets,
 * so a test reads a counter to learn whether an event was raised. Loaded assets are shared within
 * a test, so counts add up from one step to the next.
 */
#include <gtest/gtest.h>

#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Image.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Rewards/RewardViews.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {

// A reward kind carried by an entity instead of an asset.
class Purse : public Engine::Component, public QuestEngine::IRewardType {
public:
    QuestEngine::RewardIcons Icon() override { return {}; }
    // A factor of 3 differs from the 2 seen for Coin and the 1.5 of Gem, so a count of 2 that
    // doubles to 6 shows that this component was used.
    float IncreaceMultiplayer() override { return 3; }
    void GetReward(int rewardValue) override { coins += rewardValue; }
    int coins = 0;
};

namespace {

using QuestEngine::RewardCount;

class RewardModelTest : public EngineTest {
protected:
    RewardModelTest() {
        RegisterProbeTypes();
        // The fixture is constructed for each test, but a function-local static is initialised
        // once per process, so the type is registered a single time.
        static const bool registered = [] {
            Engine::Register<Purse>("Tests.Purse");
            return true;
        }();
        (void)registered;
        std::filesystem::create_directories(Resources() / "Interface");
        // Four bytes per pixel: 4 x 4 x 4 = 64 here and 2 x 2 x 4 = 16 below. The sizes differ so
        // that the view test can tell from the rectangle which picture was taken.
        Engine::SavePng(Engine::Image{4, 4, std::vector<uint8_t>(64, 255)},
                        Resources() / "Interface" / "Big.png");
        Engine::SavePng(Engine::Image{2, 2, std::vector<uint8_t>(16, 255)},
                        Resources() / "Interface" / "Small.png");
        Write("Interface/Big.yaml", "Sprite: {path: Interface/Big.png}\n");
        Write("Interface/Small.yaml", "Sprite: {path: Interface/Small.png}\n");
        Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
        // Coin lists Middle before Big, so a view that simply took the first icon would fail. Coin
        // sets no multiplier while Gem sets 1.5, which the doubling cases rely on.
        Write("Data/Rewards.yaml", R"(
assets:
  Coins: {IntVariable: {}}
  Got: {Counter: {}}
  Prepared: {Counter: {}}
  GotHook: {WiredEventVariable: {_value: [{target: $Data/Rewards/Got, call: Increment}]}}
  PrepareHook: {WiredEventVariable: {_value: [{target: $Data/Rewards/Prepared, call: Increment}]}}
  Coin:
    RewardType:
      _icon: [{type: Middle, data: $Interface/Small}, {type: Big, data: $Interface/Big}]
      _countVariable: $Data/Rewards/Coins
  Gem: {ExperienceRewardType: {_increaceMultiplayer: 1.5}}
  Given: {GameEventRewardCount: {}}
  Gift:
    RewardInfoAssetDecorator:
      _rewardInfo:
        _reward: {_count: 3, _rewardObject: $Data/Rewards/Coin}
        _prepareForRewardShowVariable: $Data/Rewards/PrepareHook
        _rewardGetedVariable: $Data/Rewards/GotHook
)");
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Icon
        components: [RectTransform: {}, Image: {}]
      - name: Count
        components: [RectTransform: {}, Label: {}]
      - name: View
        components: [{RewardView: {_iconType: Big, _icon: ../Icon, _count: ../Count}}]
  - name: Purse
    components: [Purse: {}]
  - name: Plain
  - name: Loud
    components:
      - GameEventListenerRewardCount:
          Event: $Data/Rewards/Given
          debug: true
          Responce: [{target: $Data/Rewards/Got, call: Increment}]
)");
        Start().LoadScene("Main");
    }
    template <class T>
    T& Asset(const std::string& name) {
        return Engine().Assets().Load<T>("Data/Rewards/" + name);
    }
    // Loading through the common base lets one helper serve both Coin and Gem, and the result can
    // be compared directly with what a line's Reward() returns.
    QuestEngine::IRewardType* Kind(const std::string& name) { return &Asset<QuestEngine::ARewardKind>(name); }

    LogGuard log;
};

// Doubling multiplies by the kind's factor, while halving divides by 2 whatever the kind. Ties go
// to the even neighbour: 5 / 2 = 2.5 gives 2 and 7 / 2 = 3.5 gives 4; for Gem, 3 x 1.5 = 4.5 gives
// 4 and 5 x 1.5 = 7.5 gives 8.
TEST_F(RewardModelTest, DoublingAndHalvingRoundHalvesToEvenAndLeaveTheLineAlone) {
    struct Case {
        const char* kind;
        int count, doubled, halved;
    };
    for (const Case& c : {Case{"Coin", 5, 10, 2}, Case{"Coin", 1, 2, 0}, Case{"Coin", 3, 6, 2},
                          Case{"Coin", 7, 14, 4}, Case{"Gem", 3, 4, 2}, Case{"Gem", 5, 8, 2}}) {
        RewardCount line(Kind(c.kind), c.count);
        EXPECT_EQ(line.Double().Count(), c.doubled) << c.kind << " " << c.count;
        EXPECT_EQ(line.Half().Count(), c.halved) << c.kind << " " << c.count;
        EXPECT_EQ(line.Double().Reward(), Kind(c.kind));
        EXPECT_EQ(line.Count(), c.count);
    }
}

TEST_F(RewardModelTest, ALineFindsItsKindOnceAndCreditsThroughTheVariable) {
    RewardCount line;
    line._rewardObject = &Asset<Counter>("Got");  // carries no kind
    EXPECT_EQ(line.Reward(), nullptr);
    // The null result above was not kept: a line goes on looking until it has found a kind, and
    // only then stops following its object.
    line._rewardObject = &Asset<QuestEngine::RewardType>("Coin");
    ASSERT_EQ(line.Reward(), Kind("Coin"));
    line._rewardObject = &Asset<QuestEngine::ExperienceRewardType>("Gem");
    EXPECT_EQ(line.Reward(), Kind("Coin"));  // kept from the first find

    auto& coins = Asset<GameCore::IntVariable>("Coins");
    coins.SetValue(4);
    line.Reward()->GetReward(3);
    EXPECT_EQ(coins.Value(), 7);

    RewardCount plain;
    plain._rewardObject = Engine().ActiveScene().Find("/Plain");
    EXPECT_EQ(plain.Reward(), nullptr);
    // For an entity the kind is looked up among its components, and the component's own factor
    // applies: 2 x 3 = 6.
    RewardCount carried;
    carried._count = 2;
    carried._rewardObject = Engine().ActiveScene().Find("/Purse");
    auto* purse = Engine().ActiveScene().Find("/Purse")->GetComponent<Purse>();
    ASSERT_EQ(carried.Reward(), purse);
    EXPECT_EQ(carried.Double().Count(), 6);
}

TEST_F(RewardModelTest, TheGotHookFiresASecondLaterAlsoWhilePausedAndCopiesShareTheHooks) {
    auto& gift = Asset<QuestEngine::RewardInfoAssetDecorator>("Gift");
    ASSERT_EQ(gift.Reward().Count(), 3);
    gift.PrepareForRewardShow();
    EXPECT_EQ(Asset<Counter>("Prepared").value, 1);

    // With the time scale at 0 the hook must be timed by real seconds. At 60 frames a second, 55
    // frames are about 0.92 s and 65 are about 1.08 s, so the two checks lie on either side of one
    // second.
    Engine::Time::SetTimeScale(0);
    gift.OnRewardGeted();
    Frames(55);
    EXPECT_EQ(Asset<Counter>("Got").value, 0);
    Frames(10);
    EXPECT_EQ(Asset<Counter>("Got").value, 1);
    Engine::Time::SetTimeScale(1);

    QuestEngine::RewardInfo source;
    source._reward = RewardCount(Kind("Coin"), 2);
    source._prepareForRewardShowVariable = &Asset<GameCore::WiredEventVariable>("PrepareHook");
    // Copying duplicates the line but only the pointer to the hook: the new count of 9 stays out
    // of the source, yet the copy raises the same Prepared counter from 1 to 2.
    QuestEngine::RewardInfo copy(source);
    copy.Reward().SetCount(9);
    EXPECT_EQ(source.Reward().Count(), 2);
    copy.PrepareForRewardShow();
    EXPECT_EQ(Asset<Counter>("Prepared").value, 2);
}

TEST_F(RewardModelTest, TheViewShowsTheSpriteOfItsSizeAtItsOwnSizeAndTheCount) {
    RewardCount line(Kind("Coin"), 12);
    auto* view = Engine().ActiveScene().Find("/Canvas/View")->GetComponent<QuestEngine::RewardView>();
    view->Init(&line);
    auto* image = Engine().ActiveScene().Find("/Canvas/Icon")->GetComponent<Engine::UIImage>();
    EXPECT_EQ(image->GetSprite(), &Engine().Assets().Load<Engine::Sprite>("Interface/Big"));
    EXPECT_EQ(image->GetEntity().GetComponent<Engine::RectTransform>()->SizeDelta(), glm::vec2(4, 4));
    EXPECT_EQ(Engine().ActiveScene().Find("/Canvas/Count")->GetComponent<Engine::Label>()->Text(), "12");
}

TEST_F(RewardModelTest, ADebugListenerNamesTheLineItAnswers) {
    Engine::LogCapture lines(Engine::LogCapture::Mode::Swallow);
    // The listener's debug flag adds one log line with count and kind name; its response still
    // runs, which the Got counter shows.
    Asset<QuestEngine::GameEventRewardCount>("Given").Raise(RewardCount(Kind("Coin"), 3));
    ASSERT_EQ(lines.Lines().size(), 1u);
    EXPECT_NE(lines.Lines()[0].text.find("3 Coin"), std::string::npos) << lines.Lines()[0].text;
    EXPECT_EQ(Asset<Counter>("Got").value, 1);
}

}  // namespace
}  // namespace Tests
