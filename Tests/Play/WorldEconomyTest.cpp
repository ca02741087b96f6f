#include <gtest/gtest.h>

#include <functional>
#include <string>

#include <glm/glm.hpp>

#include "Engine/Core/Transform.h"
#include "Engine/Input/Input.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Loot/LootGenerator.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The pasture's loot and purchases, played through the keys and the mouse. The alpaca starts on
/// the beach; the camera looks along it, so D walks up the grass to the pasture, past the coins
/// of the path, and S and W walk to the pads on either side of the pasture's middle.
class WorldEconomyTest : public ::testing::Test {
protected:
    WorldEconomyTest() : _language("LC_ALL", "en_GB.UTF-8") { game.Start(); }
    ~WorldEconomyTest() override {
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D})
            Engine::Input::Release(key);
    }

    GameCore::IntVariable& Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins"); }
    QuestEngine::StatType& Food() { return game.Asset<QuestEngine::StatType>("Data/Stats/Food"); }
    glm::vec3 Alpaca() { return game.At("/Alpaca").GetTransform().Position(); }
    std::string Text(const std::string& path) { return game.Get<Engine::Label>(path).Text(); }

    /// Holds the key until `done` holds, at most `seconds`; whether it came to hold.
    bool WalkUntil(KeyCode key, float seconds, const std::function<bool()>& done) {
        Engine::Input::Press(key);
        bool reached = false;
        for (int frame = 0; frame < static_cast<int>(seconds * 60) && !reached; ++frame) {
            game.Frames(1);
            reached = done();
        }
        Engine::Input::Release(key);
        game.Frames(1);
        return reached;
    }
    /// Up the grass from the start to the middle of the pasture, collecting the path's coins.
    void WalkToPasture() {
        const glm::vec3 start = Alpaca();
        const glm::vec3 right = glm::normalize(glm::vec3(-0.574f, 0, 0.819f));
        ASSERT_TRUE(WalkUntil(KeyCode::D, 12, [&] { return glm::dot(Alpaca() - start, right) > 18; }));
        game.Seconds(0.5f);
    }
    bool AnyShownIn(const std::string& path) {
        for (const auto& child : game.At(path).Children())
            if (child->ActiveInHierarchy()) return true;
        return false;
    }
    bool OfferShown() { return game.Shown("/Purchases/Interface/Offer/Popup"); }

    TempFolder save;
    EnvironmentVariable _language;
    ShippedGame game{save.Path()};
};

TEST_F(WorldEconomyTest, CoinsOnThePathGoToTheWalletAndAnAppleUnderATreeFeedsTheAlpaca) {
    ASSERT_EQ(Coins().Value(), 0);
    ASSERT_TRUE(WalkUntil(KeyCode::D, 3, [&] { return Coins().Value() == 1; })) << "the first coin";
    EXPECT_TRUE(AnyShownIn("/Loot/Interface/Collector")) << "its icon flies to the counter";
    EXPECT_FALSE(game.Shown("/Loot/Path/Coin1"));

    Food().SetCurrent_value(40);
    game.Seconds(15);  // the trees behind the start drop their first apples
    ASSERT_TRUE(WalkUntil(KeyCode::S, 8, [&] { return Food().Current_value() > 40; }))
        << "the magnet pulls an apple in and the alpaca eats it";
    EXPECT_FLOAT_EQ(Food().Current_value(), 60);
}

TEST_F(WorldEconomyTest, TheMillBoughtWithExactCoinsFillsItsBasketAndStandsAgainNextRun) {
    WalkToPasture();
    EXPECT_FALSE(game.Shown("/Pasture/Mill"));
    EXPECT_FALSE(game.Shown("/Purchases/BoostPad")) << "the boost waits for the mill";
    Coins().SetValue(12);
    ASSERT_TRUE(WalkUntil(KeyCode::S, 4, [&] { return OfferShown(); }));
    game.Seconds(0.5f);
    EXPECT_EQ(Text("/Purchases/Interface/Offer/Popup/Window/Title"), "Coin mill");
    EXPECT_EQ(Text("/Purchases/Interface/Offer/Popup/Window/Price/Count"), "12");
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_TRUE(game.Shown("/Pasture/Mill"));
    EXPECT_TRUE(game.Shown("/Pasture/CoinMill"));
    EXPECT_FALSE(game.Shown("/Purchases/MillPad"));
    EXPECT_TRUE(game.Shown("/Purchases/BoostPad"));
    game.Seconds(1);
    EXPECT_FALSE(OfferShown());

    game.Seconds(8);
    EXPECT_EQ(Text("/Pasture/CoinMill/Counter/Text"), "<sprite name=IconCoin> 2");
    game.Hold(KeyCode::D, 1);  // off the basket, and back in
    game.Seconds(0.5f);
    ASSERT_TRUE(WalkUntil(KeyCode::A, 4, [&] {
        return game.Get<QuestEngine::LootGenerator>("/Pasture/CoinMill").AccumulatedCount() == 0;
    })) << "walking into the basket takes its coins";
    game.Seconds(3);
    EXPECT_GE(Coins().Value(), 2) << "they fly to the counter";

    game.Start();
    EXPECT_TRUE(game.Shown("/Pasture/Mill")) << "bought for good";
    EXPECT_FALSE(game.Shown("/Purchases/MillPad"));
    EXPECT_TRUE(game.Shown("/Purchases/BoostPad"));
    auto& mill = game.Get<QuestEngine::LootGenerator>("/Pasture/CoinMill");
    const int kept = mill.AccumulatedCount();
    game.Seconds(4.1f);
    EXPECT_EQ(mill.AccumulatedCount(), kept + 1) << "and working";
}

TEST_F(WorldEconomyTest, TooFewCoinsSayHowManyAreMissingAndBuyNothing) {
    WalkToPasture();
    Coins().SetValue(5);
    ASSERT_TRUE(WalkUntil(KeyCode::W, 4, [&] { return OfferShown(); })) << "the trough's pad";
    game.Seconds(0.5f);
    EXPECT_EQ(Text("/Purchases/Interface/Offer/Popup/Window/Title"), "Water trough");
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    EXPECT_TRUE(game.Shown("/Purchases/Interface/NotEnoughCoins"));
    EXPECT_EQ(Text("/Purchases/Interface/NotEnoughCoins/Window/Missing/Count"), "3");
    EXPECT_EQ(Coins().Value(), 5);
    EXPECT_FALSE(game.Shown("/Pasture/Trough"));
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Purchases/Interface/NotEnoughCoins")) << "Esc closes it";
    EXPECT_FALSE(OfferShown());
}

}  // namespace
}  // namespace Tests
