/*
 * Plays the shipped game by keys and clicks and checks the status bars, refills, upgrades,
 * fainting and level-ups on screen against the assets behind them. A test sets its starting state
 * by writing to an asset, or to settings.json before the game starts, lets some game time or
 * frames pass, then reads both the asset and the screen. The frames in between matter, since the
 * display follows a changed value as the game runs. A second game.Start() on the same save stands
 * for quitting and coming back, which is how the tests see what was stored.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Engine/Animals/Animal.h"
#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Slider.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Rewards/RewardKinds.h"
#include "QuestEngine/World/Health/PlyaerHealth.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/Support/EnvironmentVariable.h"
#include "Tests/Support/LogGuard.h"
#include "Tests/Support/ShippedGame.h"
#include "Tests/Support/TempFolder.h"

namespace Tests {
namespace {

using Engine::KeyCode;

/// The heads-up display of the shipped game, played through keys and clicks on a save of its own.
/// The state a test starts from (coins, a stat run low) is written into the assets, as earning it
/// would.
class HudTest : public ::testing::Test {
protected:
    // Members are built in the order they are declared, so the save folder exists and the language
    // is set before the game is made, and the game is destroyed before either of them.
    HudTest() : _language("LC_ALL", "en_GB.UTF-8"), game(save.Path()) {}

    // Tests that restart call game.Start() directly, which skips the wait for an advertisement.
    void Start() {
        game.Start();
        game.Seconds(1.5f);  // the advertisement back end has one ready by then
    }
    // After a restart the tests look the stat up again rather than go on with a reference from the
    // earlier run.
    QuestEngine::StatType& Stat(const std::string& name) {
        return game.Asset<QuestEngine::StatType>("Data/Stats/" + name);
    }
    GameCore::IntVariable& Coins() { return game.Asset<GameCore::IntVariable>("Data/Wallet/Coins"); }
    std::string Text(const std::string& path) { return game.Get<Engine::Label>(path).Text(); }
    float Bar(const std::string& stat) {
        return game.Get<Engine::Slider>("/Status/" + stat + "/Bar").Value();
    }
    glm::vec3 Alpaca() { return game.At("/Alpaca").GetTransform().Position(); }

    TempFolder save;
    EnvironmentVariable _language;
    ShippedGame game;
};

TEST_F(HudTest, FoodDrainsOverMinutesAndItsBarFollowsWhileRunningSpendsEnergy) {
    Start();
    QuestEngine::StatType& food = Stat("Food");
    // Read after Start() because its 1.5 seconds may already have drained something. From here 24
    // seconds at 2.4 seconds a unit make 10 units, and the tolerance of 1 covers a unit falling
    // just inside or outside the span.
    const float before = food.Current_value();
    game.Seconds(24);
    EXPECT_NEAR(food.Current_value(), before - 10, 1) << "a unit every 2.4 seconds";
    EXPECT_FLOAT_EQ(Bar("Food"), food.Percentage());
    EXPECT_EQ(Text("/Status/Food/Bar/Label"), Engine::Format("{0:F0}/100", food.Current_value()));
    EXPECT_FLOAT_EQ(Stat("Health").Current_value(), 100) << "a stomach with food in it costs nothing";

    EXPECT_FLOAT_EQ(Stat("Energy").Current_value(), 100) << "walking is free";
    // Shift is pressed by hand because it has to stay down for the whole time W is held. Three
    // seconds at two units a second take 100 down to 94, and the four seconds of standing after it
    // bring back 4, which makes 98.
    Engine::Input::Press(KeyCode::LeftShift);
    game.Hold(KeyCode::W, 3);
    Engine::Input::Release(KeyCode::LeftShift);
    EXPECT_NEAR(Stat("Energy").Current_value(), 94, 1) << "running spends a unit every half second";
    game.Seconds(4);
    EXPECT_NEAR(Stat("Energy").Current_value(), 98, 1) << "standing wins back a unit a second";

    // Taken immediately before the restart, as any play in between could drain another unit and
    // spoil the exact comparison.
    const float left = food.Current_value();
    game.Start();
    EXPECT_FLOAT_EQ(Stat("Food").Current_value(), left) << "what was eaten stays eaten";
}

TEST_F(HudTest, ARefillIsOfferedFromHalfEmptyAndPaidWithCoinsByButtonOrKey) {
    Start();
    // Enough for exactly two refills at 30 each: 60 falls to 30 with the click on food and to 0
    // with the key for energy.
    Coins().SetValue(60);
    game.Tap(KeyCode::Alpha3);
    EXPECT_EQ(Coins().Value(), 60) << "a full stomach needs no refill, and the key spends nothing";
    EXPECT_FALSE(game.Shown("/Status/Food/Refill/Buy"));

    // 40 of 100 is below half, so the offer appears; the two frames let the display notice the new
    // value.
    Stat("Food").SetCurrent_value(40);
    game.Frames(2);
    EXPECT_TRUE(game.Shown("/Status/Food/Refill/Buy"));
    game.Click("/Status/Food/Refill");
    EXPECT_FLOAT_EQ(Stat("Food").Current_value(), 100);
    EXPECT_EQ(Coins().Value(), 30);

    Stat("Energy").SetCurrent_value(20);
    game.Frames(2);
    game.Tap(KeyCode::Alpha2);
    EXPECT_FLOAT_EQ(Stat("Energy").Current_value(), 100);
    EXPECT_EQ(Coins().Value(), 0) << "exactly the price pays";
}

TEST_F(HudTest, WithTooFewCoinsARefillIsWatchedAndAnAdvertisementClosedEarlyGrantsNothing) {
    // Written before Start() so that the game reads it while starting. Energy then begins at 30,
    // below half, and as the new save holds too few coins the refill is offered for an
    // advertisement instead of a price.
    std::ofstream(save.Path() / "settings.json") << R"({"EnergyLeft": 30.0})";
    Start();
    ASSERT_TRUE(game.Shown("/Status/Energy/Refill/Ads")) << "offered once the advertisement has loaded";
    game.Click("/Status/Energy/Refill");
    ASSERT_TRUE(Engine::Advertising::Current().IsShowing());
    game.Click("/AdCard/Panel/Close");
    // Energy began at 30 and resting adds about a unit a second, so after a few seconds it is
    // still well under 40, while a granted refill would read 100.
    EXPECT_LT(Stat("Energy").Current_value(), 40) << "no refill, only what resting wins back";
    // Closing the card early must also leave the game running at normal speed.
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);

    // The next advertisement gets the same 1.5 seconds to load that Start() allows for the first;
    // the 3.5 seconds after the key then let the card run to its end.
    game.Seconds(1.5f);
    game.Tap(KeyCode::Alpha2);
    game.Seconds(3.5f);
    EXPECT_FLOAT_EQ(Stat("Energy").Current_value(), 100) << "watched to the end";
}

TEST_F(HudTest, AnUpgradeBoughtWithExactlyItsPriceStaysAfterARestart) {
    Start();
    // The price is asked of the stat, so the test holds if the asset's price changes. Setting the
    // coins to just that amount also leaves none for the second purchase, which has to be refused.
    const int price = Stat("Energy").UpgradePrice();
    Coins().SetValue(price);
    game.Click("/Status/Upgrade");
    ASSERT_TRUE(game.Shown("/Upgrades/Popup"));
    EXPECT_EQ(Text("/Upgrades/Popup/Window/Energy/Price/Count"), std::to_string(price));
    // The filled slots mirror the level: at level 1 the first is filled and the second is not, and
    // buying level 2 fills the second.
    EXPECT_TRUE(game.Shown("/Upgrades/Popup/Window/Energy/Slots/S1/Fill"));
    EXPECT_FALSE(game.Shown("/Upgrades/Popup/Window/Energy/Slots/S2/Fill"));
    game.Click("/Upgrades/Popup/Window/Energy/Button");
    EXPECT_EQ(Stat("Energy").Level(), 2);
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_TRUE(game.Shown("/Upgrades/Popup/Window/Energy/Slots/S2/Fill"));
    EXPECT_FALSE(game.Shown("/Upgrades/NotEnough"));

    game.Click("/Upgrades/Popup/Window/Health/Button");
    EXPECT_TRUE(game.Shown("/Upgrades/NotEnough")) << "no coins left";
    EXPECT_EQ(Stat("Health").Level(), 1);
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Upgrades/NotEnough"));

    game.Start();
    EXPECT_EQ(Stat("Energy").Level(), 2);
    // Level 2 raises the most energy the alpaca can hold from 100 to 112 and its running speed
    // from 5.5 to 7.5, and both must be worked out again from the stored level.
    EXPECT_FLOAT_EQ(Stat("Energy").Max_value(), 112);
    EXPECT_FLOAT_EQ(game.Get<Engine::Animal>("/Alpaca").RunSpeed(), 5.5f + 2) << "energy feeds speed";
    game.Click("/Status/Upgrade");
    EXPECT_TRUE(game.Shown("/Upgrades/Popup/Window/Energy/Slots/S2/Fill"));
}

TEST_F(HudTest, AnEmptyStomachFaintsTheAlpacaWhichGetsUpAfterAnAdvertisementOrAtHome) {
    Start();
    const glm::vec3 home = Alpaca();
    // With no food, health falls by 10 a bump, so ten bumps take it from 100 to 0; 55 seconds have
    // to be long enough for all ten.
    Stat("Food").SetCurrent_value(0);
    game.Seconds(55);
    ASSERT_TRUE(game.Shown("/Death/Popup")) << "ten bumps of 10 health";
    EXPECT_TRUE(game.Get<QuestEngine::PlyaerHealth>("/Alpaca").IsDead());
    game.Hold(KeyCode::W, 1);
    EXPECT_NEAR(glm::distance(Alpaca(), home), 0, 0.5f) << "a fainted alpaca does not walk";

    // Reviving by advertisement needs the card watched to its end and fills both health and food.
    game.Click("/Death/Popup/Window/Revive");
    game.Seconds(3.5f);
    EXPECT_FALSE(game.Get<QuestEngine::PlyaerHealth>("/Alpaca").IsDead());
    EXPECT_FLOAT_EQ(Stat("Health").Current_value(), 100);
    EXPECT_FLOAT_EQ(Stat("Food").Current_value(), 100);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Death/Popup"));

    // The alpaca has to be clearly away from home first, or waking at home could not be told from
    // waking where it fell.
    game.Hold(KeyCode::W, 2);
    ASSERT_GT(glm::distance(Alpaca(), home), 2);
    // Faints it directly, which spares another long wait on an empty stomach.
    game.Get<QuestEngine::PlyaerHealth>("/Alpaca").Kill();
    game.Frames(30);
    ASSERT_TRUE(game.Shown("/Death/Popup/Window/Revive"));
    // Leaving the popup with Esc is the way back without an advertisement: health is 50 instead of
    // 100, and the alpaca is moved home.
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/Death/Popup"));
    EXPECT_FLOAT_EQ(Stat("Health").Current_value(), 50);
    EXPECT_NEAR(glm::distance(Alpaca(), home), 0, 1) << "woke at home";
    game.Hold(KeyCode::W, 1);
    EXPECT_GT(glm::distance(Alpaca(), home), 1) << "and walks again";
    EXPECT_FLOAT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(HudTest, ExperienceRewardsRaiseTheLevelAndACardSaysSo) {
    Start();
    auto& experience = game.Asset<QuestEngine::ExperienceRewardType>("Data/Rewards/Experience");
    // The first level needs 60. The 40 given here show as 40/60, and the 30 given next make 70,
    // which is level 2 with 10 left towards the 90 it needs.
    experience.GetReward(40);
    game.Frames(2);
    EXPECT_EQ(Text("/Status/Level/Bar/Label"), "40/60");
    EXPECT_FALSE(game.Shown("/LevelUp/Popup"));

    experience.GetReward(30);
    game.Frames(30);
    ASSERT_TRUE(game.Shown("/LevelUp/Popup"));
    EXPECT_EQ(Text("/LevelUp/Popup/Window/Words/Level") + " " + Text("/LevelUp/Popup/Window/Words/Number"),
              "Level 2");
    EXPECT_EQ(Text("/Status/Level/Star/Number"), "2");
    EXPECT_EQ(Text("/Status/Level/Bar/Label"), "10/90");
    game.Click("/LevelUp/Popup/Window/Great");
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/LevelUp/Popup"));

    // 10 + 200 is 210; level 3 takes 90 of it and leaves 120, just what the next level costs. One
    // reward raises one level here, so the bar stands full at 120/120 until the restart spends it
    // on level 4 and shows 0/160.
    experience.GetReward(200);  // a level now and the next one's worth left over
    game.Frames(30);
    EXPECT_EQ(Text("/Status/Level/Star/Number"), "3");
    EXPECT_EQ(Text("/Status/Level/Bar/Label"), "120/120");
    game.Tap(KeyCode::Escape);
    game.Seconds(1);
    EXPECT_FALSE(game.Shown("/LevelUp/Popup"));

    game.Start();
    EXPECT_TRUE(game.Shown("/LevelUp/Popup")) << "the level left over is gained, and said, on the next run";
    EXPECT_EQ(Text("/Status/Level/Star/Number"), "4");
    EXPECT_EQ(Text("/Status/Level/Bar/Label"), "0/160");
}

TEST_F(HudTest, ADamagedPlayerRecordIsOneErrorLineAndTheGameStillStarts) {
    // The file itself is valid JSON, but the text stored under PlayerInfo is a second JSON
    // document that breaks off inside a string, so the damage shows when that inner record is
    // parsed.
    std::ofstream(save.Path() / "settings.json") << R"({"PlayerInfo": "{\"Name\": \"Lu"})";
    {
        // The block limits the expected error to the first start; the second start below lies
        // outside it.
        ExpectLogError damaged("the stored player record is damaged");
        Start();
    }
    EXPECT_TRUE(game.Shown("/Status/Health"));
    game.Hold(KeyCode::W, 1);
    game.Start();  // the record stored on leaving reads back without a word
    EXPECT_TRUE(game.Shown("/Status/Health"));
}

}  // namespace
}  // namespace Tests
