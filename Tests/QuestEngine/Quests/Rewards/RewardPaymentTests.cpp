/*
 * Runs whole reward payments frame by frame and checks when the money arrives, in what portions
 * and in which order the events follow. A line goes either straight to the fly-in resolver or the
 * bar, or to the payer, which offers it to them in turn and waits until one is done before it goes
 * on. Payment takes time, so the tests start a line, advance frames until the resolver is idle and
 * then read the variables and counters. Those persist within a test, and expected values are
 * therefore totals or differences.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>

#include "Engine/Render/Image.h"
#include "Engine/Runtime/Time.h"
#include "QuestEngine/Quests/Rewards/MissionMiniBoxExperianceAnimation.h"
#include "QuestEngine/Quests/Rewards/RewardAnimation.h"
#include "QuestEngine/Quests/Rewards/RewardResolver.h"
#include "Tests/Engine/Core/Probe.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::RewardCount;

// A canvas with a coin counter to fly to, the fly-in resolver, an experience bar and a payer that
// hands each line to the fly-in resolver, then to the bar.
class RewardPaymentTest : public EngineTest {
protected:
    // The files have to be written before the engine starts and loads the scene that refers to
    // them. The component pointers are fetched last, since they point into the loaded scene.
    RewardPaymentTest() {
        RegisterProbeTypes();
        std::filesystem::create_directories(Resources() / "Interface");
        // 100 x 100 pixels of four bytes make 40000. The width matters: the circle on which the
        // icons sit is measured from it.
        Engine::SavePng(Engine::Image{100, 100, std::vector<uint8_t>(40000, 255)},
                        Resources() / "Interface" / "Coin.png");
        Write("Interface/Coin.yaml", "Sprite: {path: Interface/Coin.png}\n");
        Write("Templates/Icon.yaml", R"(
entity:
  name: Icon
  components:
    - RectTransform: {}
    - Image: {}
    - Label: {}
    - LootIcon: {_icon: ., _text: .}
    - SpawnedObject: {_pool: $Data/Pay/Pool}
)");
        // Pool and Target are empty here and are filled by the setter components in the scene. The
        // key of IconEntry must match the Key in PoolSettings, or the entry would name no
        // template.
        Write("Data/Pay.yaml", R"(
assets:
  Pool: {PoolVariable: {}}
  PoolSettings:
    PoolSettingsData:
      Settings: [{Key: icon, Template: $Templates/Icon, startCount: 2}]
  IconEntry: {PoolObject: {_key: icon, _pool: $Data/Pay/Pool}}
  Target: {RectTransformVariable: {}}
  Coins: {IntVariable: {}}
  Xp: {IntVariable: {}}
  Done: {Counter: {}}
  Steps: {Counter: {}}
  Got: {Counter: {}}
  GotHook: {WiredEventVariable: {_value: [{target: $Data/Pay/Got, call: Increment}]}}
  Coin:
    UIReward:
      _icon: [{type: Big, data: $Interface/Coin}]
      _count: $Data/Pay/Coins
      _target: $Data/Pay/Target
  Experience: {ExperienceRewardType: {_experience: $Data/Pay/Xp}}
)");
        // Back starts inactive so a test can see the flight switch it on and off again. The payer
        // lists Fly before Bar, which makes Fly the first to be offered a line.
        Write("Scenes/Main.yaml", R"(
entities:
  - name: Pool
    components:
      - GameCore.Pool: {data: $Data/Pay/PoolSettings}
      - PoolVariableSetter: {variable: $Data/Pay/Pool}
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Counter
        position: [300, 200, 0]
        components: [RectTransform: {}, RectTransformVariableSetter: {variable: $Data/Pay/Target}]
      - name: Back
        active: false
      - name: Fly
        components:
          - RectTransform: {}
          - RewardAnimation:
              back: ../Back
              _lootIconPoolObject: $Data/Pay/IconEntry
              _onCompleteAnimation: [{target: $Data/Pay/Done, call: Increment}]
      - name: Bar
        components:
          - RectTransform: {}
          - Image: {type: Filled}
          - ImageFillProgressor: {_image: .}
          - MissionMiniBoxExperianceAnimation:
              _progressHolder: .
              _duration: 1
              onEndStep: [{target: $Data/Pay/Steps, call: Increment}]
      - name: Payer
        components: [{RewardResolver: {_rewardResolverHolders: [../Fly, ../Bar]}}]
)");
        Start().LoadScene("Main");
        Frames(1);
        fly = Find("/Canvas/Fly")->GetComponent<QuestEngine::RewardAnimation>();
        bar = Find("/Canvas/Bar")->GetComponent<QuestEngine::MissionMiniBoxExperianceAnimation>();
        payer = Find("/Canvas/Payer")->GetComponent<QuestEngine::RewardResolver>();
    }
    Engine::Entity* Find(const std::string& path) { return Engine().ActiveScene().Find(path); }
    template <class T>
    T& Asset(const std::string& name) {
        return Engine().Assets().Load<T>("Data/Pay/" + name);
    }
    RewardCount Line(const std::string& kind, int count) {
        return RewardCount(&Asset<QuestEngine::ARewardKind>(kind), count);
    }
    int Coins() { return Asset<GameCore::IntVariable>("Coins").Value(); }
    int Counted(const std::string& name) { return Asset<Counter>(name).value; }
    // Runs frames until the resolver is idle, at most `limit` seconds; returns the seconds run.
    float RunWhileResolving(QuestEngine::IRewardResolver& resolver, float limit = 30) {
        int frames = 0;
        // The cap keeps a resolver that never becomes idle from hanging the run: 30 seconds are
        // 1800 frames, after which the checks that follow decide.
        while (resolver.Resolving() && frames < limit * 60) {
            Frames(1);
            ++frames;
        }
        return frames / 60.0f;
    }

    LogGuard log;
    QuestEngine::RewardAnimation* fly = nullptr;
    QuestEngine::MissionMiniBoxExperianceAnimation* bar = nullptr;
    QuestEngine::RewardResolver* payer = nullptr;
};

// A count is split over at most ten icons in these cases, with the remainder spread over the first
// ones: 25 / 10 is 2 with 5 left over, so five icons carry 3 and five carry 2. One icon sits in
// the centre, three lie on the circle only, and ten have one in the centre and nine around it.
TEST_F(RewardPaymentTest, IconsSitOnTheirCircleAndShareTheCount) {
    struct Case {
        int count;
        size_t points;
        std::vector<int> shares;
        bool centre;
    };
    std::vector<int> credited;
    int last = 0;
    // The handler receives the new total, so the share of one landing is its difference from the
    // previous total. For this, last has to run on across the cases, while credited is emptied
    // before each.
    Asset<GameCore::IntVariable>("Coins").OnValueChanged.Add([&](int now) {
        credited.push_back(now - last);
        last = now;
    });
    for (const Case& c : {Case{1, 1, {1}, true}, Case{3, 3, {1, 1, 1}, false},
                          Case{25, 10, {3, 3, 3, 3, 3, 2, 2, 2, 2, 2}, true}}) {
        const int before = Coins();
        credited.clear();
        fly->Resolve(Line("Coin", c.count));
        ASSERT_TRUE(fly->Resolving());
        EXPECT_EQ(fly->Points().size(), c.points);
        EXPECT_EQ(fly->RewardsValues(), c.shares);
        EXPECT_EQ(fly->Points()[0] == glm::vec2(0), c.centre) << c.count;
        // The centre point has length 0 and is left out of the radius check.
        for (size_t i = c.centre ? 1 : 0; i < fly->Points().size(); ++i)
            EXPECT_NEAR(glm::length(fly->Points()[i]), 150, 0.01) << c.count;  // 1.5 x 100 px
        EXPECT_TRUE(Find("/Canvas/Back")->ActiveSelf());
        RunWhileResolving(*fly);
        EXPECT_EQ(Coins() - before, c.count);
        EXPECT_EQ(credited, c.shares) << "one share per landing icon, in share order";
        EXPECT_FALSE(Find("/Canvas/Back")->ActiveSelf());
    }
    EXPECT_EQ(Counted("Done"), 3);
}

// 115 frames are about 1.92 s, still within the pop. Of the 2 + 0.5 s in total some 0.58 s then
// remain, and the tolerance of 0.1 s is six frames.
TEST_F(RewardPaymentTest, ASingleCoinPopsForTwoSecondsAndFliesForHalfASecond) {
    fly->Resolve(Line("Coin", 1));
    Frames(115);
    EXPECT_EQ(Coins(), 0);
    const float rest = RunWhileResolving(*fly);
    EXPECT_NEAR(rest, 0.58, 0.1);
    EXPECT_EQ(Coins(), 1);
}

// Fly takes the coins but not the experience, which the payer then gives to Bar. Bar must not
// start while coins are in the air, hence no steps at the moment Fly becomes idle.
TEST_F(RewardPaymentTest, ThePayerWaitsForEachResolverAndPassesThoseOfOtherKinds) {
    payer->ResolveRewards(std::vector<RewardCount>{Line("Coin", 3), Line("Experience", 4)});
    EXPECT_TRUE(fly->Resolving());
    EXPECT_FALSE(bar->Resolving());
    while (fly->Resolving())
        Frames(1);
    EXPECT_EQ(Coins(), 3);
    EXPECT_EQ(Counted("Steps"), 0);
    // The payer gets two frames to notice that Fly is idle and to hand over the next line.
    Frames(2);
    ASSERT_TRUE(bar->Resolving());
    RunWhileResolving(*bar);
    EXPECT_EQ(Counted("Steps"), 4);
}

TEST_F(RewardPaymentTest, ALineOfNothingIsPassedOverAndTheLinesAfterItArePaid) {
    RewardCount single = Line("Coin", 1);
    // Half of 1 is 0.5, which rounds to the even 0. The payer skips that line within the same
    // call, so the two coins are already flying on return. Handing the empty line to Play directly
    // is an error instead, and leaves the resolver idle.
    payer->ResolveRewards(std::vector<RewardCount>{single.Half(), Line("Coin", 2)});
    EXPECT_TRUE(fly->Resolving());
    RunWhileResolving(*fly);
    EXPECT_EQ(Coins(), 2);
    EXPECT_THROW(fly->Play(single.Half(), nullptr), std::invalid_argument);
    EXPECT_FALSE(fly->Resolving());
}

TEST_F(RewardPaymentTest, ALineHandedToABusyResolverWaitsItsTurnAndBothArePaid) {
    QuestEngine::RewardInfo gift;
    gift._reward = Line("Coin", 5);
    gift._rewardGetedVariable = &Asset<GameCore::WiredEventVariable>("GotHook");
    payer->ResolveRewards(std::vector<RewardCount>{Line("Coin", 4)});
    Frames(10);
    // The first flight is still running after 10 frames, so this line is queued. The resolver
    // counts as resolving until the queue is empty, which lets a single run cover both: 4 + 5 = 9
    // coins and one Done per flight.
    fly->Resolve(&gift);
    RunWhileResolving(*fly);
    EXPECT_EQ(Coins(), 9);
    EXPECT_EQ(Counted("Done"), 2);
    EXPECT_EQ(Counted("Got"), 0);
    Frames(65);
    EXPECT_EQ(Counted("Got"), 1);  // a second after its icons landed
}

TEST_F(RewardPaymentTest, AnExperienceInfoIsLeftToTheBarWithoutItsHooks) {
    QuestEngine::RewardInfo info;
    info._reward = Line("Experience", 2);
    info._rewardGetedVariable = &Asset<GameCore::WiredEventVariable>("GotHook");
    fly->Resolve(&info);
    EXPECT_FALSE(fly->Resolving());
    bar->Resolve(&info);
    EXPECT_TRUE(bar->Resolving());
    RunWhileResolving(*bar);
    EXPECT_EQ(Counted("Steps"), 2);
    // 70 frames exceed the one second after which a coin info raises its hook, so a late call
    // would be seen here.
    Frames(70);
    EXPECT_EQ(Counted("Got"), 0);
}

// A reward whose prepare hook sets the count that is shown, and that calls back when it was paid.
struct PreparedReward : QuestEngine::IRewardInfo {
    RewardCount line;
    // Must be set before the info is handed over, because calling an empty std::function throws.
    std::function<void()> paid;
    RewardCount& Reward() override { return line; }
    void PrepareForRewardShow() override { line.SetCount(6); }
    void OnRewardGeted() override { paid(); }
};

TEST_F(RewardPaymentTest, AnInfoIsShownAsItsHookPreparedItAndIsPaidBeforeTheAnimationEnds) {
    PreparedReward gift;
    gift.line = Line("Coin", 2);
    // -1 cannot be a real reading, so it would reveal that the callback never ran.
    int coinsWhenPaid = -1, doneWhenPaid = -1;
    gift.paid = [&] {
        coinsWhenPaid = Coins();
        doneWhenPaid = Counted("Done");
    };
    // The resolver calls back through this pointer in later frames, so the info has to outlive the
    // flight. Preparing happens inside the call and before the split: the count goes from 2 to 6,
    // giving six shares of 1.
    fly->Resolve(&gift);
    EXPECT_EQ(fly->RewardsValues(), (std::vector<int>{1, 1, 1, 1, 1, 1}));
    RunWhileResolving(*fly);
    // At the callback the full 6 coins are credited but Done is still 0; the completion event
    // follows afterwards.
    EXPECT_EQ(coinsWhenPaid, 6);
    EXPECT_EQ(doneWhenPaid, 0);
    EXPECT_EQ(Counted("Done"), 1);
}

}  // namespace
}  // namespace Tests
