/*
 * Earns and spends coins in the shipped game: the path's coins, the apples, the mill, the trough
 * and the golden vane. The tests walk onto a pad, wait for its offer and press the buy button,
 * then check the wallet, the stats and which objects are shown. Wallet and stats are shared assets
 * that a test may set directly to get exact sums. Calling Start a second time on the same save
 * folder stands for the next run and shows what was kept.
 */
#include <gtest/gtest.h>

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

/// The pasture's loot and purchases, played through the keys and the mouse: the alpaca walks from
/// the beach up to the pasture, picking up the path's coins on the way.
class WorldEconomyTest : public ::testing::Test {
protected:
    // The tests compare English texts, so the locale is set before the game starts. That is also
    // why _language is declared ahead of game.
    WorldEconomyTest() : _language("LC_ALL", "en_GB.UTF-8") { game.Start(); }
    ~WorldEconomyTest() override {
        for (KeyCode key : {KeyCode::W, KeyCode::A, KeyCode::S, KeyCode::D})
            Engine::Input::Release(key);
    }

    GameCore::IntVariable& Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins"); }
    QuestEngine::StatType& Food() { return game.Asset<QuestEngine::StatType>("Data/Stats/Food"); }
    std::string Text(const std::string& path) { return game.Get<Engine::Label>(path).Text(); }

    glm::vec3 At(const std::string& path) { return game.At(path).GetTransform().Position(); }
    /// Walks onto a purchase's pad and waits for its offer to open.
    void StepOnto(const std::string& pad) {
        game.WalkTo(At(pad), 0.6f, 20);
        game.Seconds(0.5f);
        // A failed ASSERT leaves this helper but not the calling test, which carries on with its
        // next step.
        ASSERT_TRUE(OfferShown()) << pad;
    }
    // Looks at direct children and stops at the first active one. A parent with no children gives
    // false.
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
    // Noted before walking, since the magnet moves the coin.
    const glm::vec3 coin = At("/Loot/Path/Coin1");
    game.WalkTo(coin, 3, 10);  // and stands there, out of the coin's reach
    // Goes frame by frame and stops as soon as the wallet changes, because the icon checked below
    // is in flight just for a while.
    for (int frame = 0; frame < 120 && Coins().Value() == 0; ++frame)
        game.Frames(1);
    EXPECT_GE(Coins().Value(), 1) << "the magnet pulls the coin in";
    // Standing more than 2 away from where the coin lay shows that the coin came to the alpaca and
    // was not walked over.
    EXPECT_GT(glm::length(At("/Alpaca") - coin), 2);
    EXPECT_TRUE(AnyShownIn("/Loot/Interface/Collector")) << "its icon flies to the counter";
    EXPECT_FALSE(game.Shown("/Loot/Path/Coin1"));

    // Lowered to leave room for a rise. Reaching 60 takes a gain of at least 20 from the apples.
    Food().SetCurrent_value(40);
    game.Seconds(15);  // the trees behind the start drop their first apples
    game.WalkTo(At("/Pasture/AppleTree1"), 2.5f, 20);
    game.Seconds(1);
    EXPECT_GE(Food().Current_value(), 60) << "the magnet pulls the apples in and the alpaca eats them";
}

TEST_F(WorldEconomyTest, TheMillBoughtWithExactCoinsFillsItsBasketAndStandsAgainNextRun) {
    EXPECT_FALSE(game.Shown("/Pasture/Mill"));
    EXPECT_FALSE(game.Shown("/Purchases/BoostPad")) << "the boost waits for the mill";
    StepOnto("/Purchases/MillPad");
    // Set after the walk, so that 12 coins against a price of 12 leave exactly 0.
    Coins().SetValue(12);  // whatever the path's coins gave on the way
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

    // The mill yields about one coin in four seconds, as the 4.1 s check at the end shows, so the
    // eight or nine seconds since the purchase give two.
    game.Seconds(8);
    EXPECT_EQ(Text("/Pasture/CoinMill/Counter/Text"), "<sprite name=IconCoin> 2");
    auto& mill = game.Get<QuestEngine::LootGenerator>("/Pasture/CoinMill");
    // A lower bound for the wallet later on, as the basket can gain another coin before the alpaca
    // is back.
    const int gathered = mill.AccumulatedCount();
    game.Hold(KeyCode::D, 2);  // off the basket, and back in
    game.WalkTo(At("/Pasture/CoinMill"), 0.5f, 10);
    EXPECT_EQ(mill.AccumulatedCount(), 0) << "walking into the basket takes its coins";
    game.Seconds(3);
    EXPECT_GE(Coins().Value(), gathered) << "they fly to the counter";

    game.Start();
    EXPECT_TRUE(game.Shown("/Pasture/Mill")) << "bought for good";
    EXPECT_FALSE(game.Shown("/Purchases/MillPad"));
    EXPECT_TRUE(game.Shown("/Purchases/BoostPad"));
    // Looked up afresh after the restart instead of using the earlier reference.
    auto& again = game.Get<QuestEngine::LootGenerator>("/Pasture/CoinMill");
    // The check counts from whatever the basket holds now, so it does not depend on what a restart
    // leaves in it.
    const int kept = again.AccumulatedCount();
    game.Seconds(4.1f);
    EXPECT_EQ(again.AccumulatedCount(), kept + 1) << "and working";
}

TEST_F(WorldEconomyTest, TooFewCoinsSayHowManyAreMissingAndBuyNothing) {
    StepOnto("/Purchases/TroughPad");
    // The trough costs 8, so 5 coins leave 3 missing.
    Coins().SetValue(5);
    EXPECT_EQ(Text("/Purchases/Interface/Offer/Popup/Window/Title"), "Water trough");
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    EXPECT_TRUE(game.Shown("/Purchases/Interface/NotEnoughCoins"));
    EXPECT_EQ(Text("/Purchases/Interface/NotEnoughCoins/Window/Missing/Count"), "3");
    EXPECT_FALSE(game.Shown("/Pasture/Trough"));
    // One press has to leave both the notice and the offer beneath it closed.
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Purchases/Interface/NotEnoughCoins")) << "Esc closes it";
    EXPECT_FALSE(OfferShown());
}

TEST_F(WorldEconomyTest, TheTroughRaisesEnergyOnceForGoodAndTheVaneDoublesTheMill) {
    auto& energy = game.Asset<QuestEngine::StatType>("Data/Stats/Energy");
    ASSERT_EQ(energy.Level(), 1);
    StepOnto("/Purchases/TroughPad");
    // Enough for all three purchases: 8 for the trough, 12 for the mill and 30 for the vane make
    // 50.
    Coins().SetValue(100);
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    EXPECT_EQ(energy.Level(), 2);
    EXPECT_TRUE(game.Shown("/Pasture/Trough"));
    StepOnto("/Purchases/MillPad");
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    StepOnto("/Purchases/BoostPad");
    EXPECT_EQ(Text("/Purchases/Interface/Offer/Popup/Window/Title"), "Golden vane");
    // Read just before buying, as coins may be picked up between the pads. The price of 30 is then
    // checked as a difference.
    const int before = Coins().Value();
    game.Click("/Purchases/Interface/Offer/Popup/Window/Buy");
    EXPECT_EQ(Coins().Value(), before - 30);
    EXPECT_TRUE(game.Shown("/Pasture/Mill/Vane"));

    game.Start();
    // If loading applied the purchase again, the level would be 3.
    EXPECT_EQ(game.Asset<QuestEngine::StatType>("Data/Stats/Energy").Level(), 2)
        << "kept, and not raised again";
    EXPECT_TRUE(game.Shown("/Pasture/Trough"));
    EXPECT_FALSE(game.Shown("/Purchases/TroughPad"));
    EXPECT_FALSE(game.Shown("/Purchases/BoostPad"));
    EXPECT_TRUE(game.Shown("/Pasture/Mill/Vane"));
    auto& mill = game.Get<QuestEngine::LootGenerator>("/Pasture/CoinMill");
    const int kept = mill.AccumulatedCount();
    game.Seconds(4.1f);
    // The same 4.1 s bring one coin without the vane.
    EXPECT_EQ(mill.AccumulatedCount(), kept + 2) << "twice the coins";
}

}  // namespace
}  // namespace Tests
