/*
 * Checks how the player's health is lost, refilled and revived. Health is a shared stat asset, so
 * a test sets it directly and sees what the player, the refill button or the death popup makes of
 * it. Payments and revivals are read from the saved analytics log, while IntVariables serve as
 * coins, items and counters of events. Tests with advertisements write those assets first,
 * initialise the provider after the scene is open, and then count frames: about 70 to load one,
 * 200 to watch it through, fewer before closing it early.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Input/Input.h"
#include "Engine/Json/Json.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/UI/Button.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"
#include "QuestEngine/World/Health/PlayerDamageController.h"
#include "QuestEngine/World/Health/PlyaerHealth.h"
#include "QuestEngine/World/Health/RefillStat.h"
#include "QuestEngine/World/Health/YouDiedPopup.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "Tests/QuestEngine/World/WorldTest.h"

namespace Tests {
namespace {

using QuestEngine::StatType;

// The maximum is 100, so values read as percentages. Empty counts how often the stat runs out, and
// Coins starts at exactly the refill's price.
const char* healthAssets = R"(
assets:
  Maxima: {FloatRuntimeSet: {items: [100]}}
  Empty: {IntVariable: {}}
  Health:
    StatType:
      _maxValuesByLevel: $Data/Health/Maxima
      _onStatIsEmpty: [{target: $Data/Health/Empty, call: Increment}]
  Level: {IntVariable: {_value: 4}}
  Damage: {IntVariable: {}}
  Coins: {IntVariable: {_value: 100}}
  Items: {IntVariable: {_value: 0}}
)";

class HealthTest : public WorldTest {
protected:
    HealthTest() { Write("Data/Health.yaml", healthAssets); }
    StatType& Health() { return Asset<StatType>("Data/Health/Health"); }
    /// A rewarded-video listener on the engine's local back end, and the card it shows.
    void WriteAds() {
        Write("Engine/AdCard.yaml", "entity: {name: AdCard, components: [{Canvas: {}}]}\n");
        Write("Data/Ads.yaml", R"(
assets:
  Video: {MediationRewardedVideoADListener: {}}
  Mediation: {MediationADSProvider: {_applicationKey: key, _listeners: [$Data/Ads/Video]}}
)");
    }
    GameCore::IntVariable& Variable(const std::string& name) {
        return Asset<GameCore::IntVariable>("Data/Health/" + name);
    }
    // Needs an open scene with a PlyaerHealth on /Player. The record lives for the length of the
    // call.
    void Hit(int amount) {
        QuestEngine::DamageSystem::DamageValues hit;
        hit.SetAmount(amount);
        Get<QuestEngine::PlyaerHealth>("/Player").GetDamage(&hit);
    }
};

TEST_F(HealthTest, HitsLowerTheHealthAndTheLastOneReportsTheDeathOnce) {
    Open(R"(
entities:
  - name: Player
    components:
      - PlyaerHealth:
          _healthStat: $Data/Health/Health
          _onTakeDamage: [{target: "/Player:Recorder", call: Say, with: hit}]
          _onDead: [{target: "/Player:Recorder", call: Say, with: dead}]
      - PlayerDamageController: {_palyerLevel: $Data/Health/Level, _palyerDamage: $Data/Health/Damage}
      - Recorder: {}
)");
    auto& player = Get<QuestEngine::PlyaerHealth>("/Player");
    // Level 4 times three gives 12 without a call from the test. After a change of level
    // UpdateDamage is called, and 5 times three gives 15.
    EXPECT_EQ(Variable("Damage").Value(), 12) << "three a level";
    Variable("Level").SetValue(5);
    Get<QuestEngine::PlayerDamageController>("/Player").UpdateDamage();
    EXPECT_EQ(Variable("Damage").Value(), 15);

    // 30 less 29 leaves 1 and the player lives; a hit of exactly 30 leaves 0 and kills.
    Health().SetCurrent_value(30);
    Hit(29);
    EXPECT_FALSE(player.IsDead());
    EXPECT_EQ(Health().Current_value(), 1);
    Health().SetCurrent_value(30);
    Hit(30);
    EXPECT_TRUE(player.IsDead());
    EXPECT_EQ(Health().Current_value(), 0);
    // The stat's own event raised this counter, independently of the player's `_onDead`.
    EXPECT_EQ(Variable("Empty").Value(), 1);
    Hit(5);
    player.Kill();
    // The fatal hit is reported as a hit first and then as the death. The later Hit and Kill add
    // nothing, because the player is already dead.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Player:hit", "Player:hit", "Player:dead"}))
        << "a dead player takes no more hits";

    player.Respawn();
    EXPECT_FALSE(player.IsDead());
    // Respawn fills the stat to its maximum and lets hits count again: DamageTest then takes 10.
    // Kill works from any health, here 90.
    EXPECT_EQ(Health().Current_value(), 100);
    player.DamageTest();
    EXPECT_EQ(Health().Current_value(), 90);
    player.Kill();
    EXPECT_TRUE(player.IsDead());
}

// The entity starts inactive so that a test can set health, coins and advertising before the
// component wakes. Two tests insert fields by searching for the `_price: 100` line with its
// indentation, so that line must keep its exact text.
const char* refillScene = R"(
entities:
  - name: Refill
    active: false
    components:
      - Button: {}
      - Label: {}
      - RefillStat:
          _money: $Data/Health/Coins
          _count: $Data/Health/Items
          _price: 100
          _stat: $Data/Health/Health
          _iputTextKey: /Refill
          _adsIconEntity: Ads
          _buyIconEntity: Buy
          _plusIconEntity: Plus
    children:
      - name: Ads
      - name: Buy
      - name: Plus
)";

// Reads one JSON event per line and keeps those named "Refil", in the order written, as "Health by
// Money". A file that cannot be opened gives an empty list.
std::vector<std::string> RefillLines(const std::filesystem::path& file) {
    std::vector<std::string> payments;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);) {
        const Engine::Json event = Engine::Json::Parse(line);
        if (event["event"].AsString() == "Refil")
            payments.push_back(event["parameters"]["Stat"].AsString() + " by " +
                               event["parameters"]["By"].AsString());
    }
    return payments;
}

TEST_F(HealthTest, TheRefillIsOfferedAtTheThresholdAndPaidWithAnItemOrTheExactPrice) {
    Open(refillScene, true);
    // The threshold is not set in the scene. This test places it at 20 percent or more but below
    // 30: at 30 nothing is offered although the coins would pay.
    Health().SetCurrent_value(30);
    At("/Refill").SetActive(true);
    auto& button = Get<Engine::Button>("/Refill");
    EXPECT_EQ(Get<Engine::Label>("/Refill").Text(), "E");
    EXPECT_FALSE(button.Interactable()) << "at 30 percent it is not needed";
    EXPECT_FALSE(At("/Refill/Buy").ActiveSelf());

    Health().SetCurrent_value(20);
    Frames(1);
    EXPECT_TRUE(button.Interactable());
    EXPECT_TRUE(At("/Refill/Buy").ActiveSelf()) << "coins equal to the price pay";
    EXPECT_FALSE(At("/Refill/Plus").ActiveSelf());
    EXPECT_FALSE(At("/Refill/Ads").ActiveSelf());

    // Takes 100 of the 100 coins and fills the stat to its maximum.
    Get<QuestEngine::RefillStat>("/Refill").TryRefill();
    EXPECT_EQ(Health().Current_value(), 100);
    EXPECT_EQ(Variable("Coins").Value(), 0);
    Frames(40);
    EXPECT_FALSE(button.Interactable()) << "half a second later: still needed, but nothing pays";
    EXPECT_FALSE(At("/Refill/Buy").ActiveSelf());

    // Both means of payment are on hand, which shows their order: the item goes and the 500 coins
    // stay.
    Variable("Items").SetValue(1);
    Variable("Coins").SetValue(500);
    Health().SetCurrent_value(10);
    // The key is held for exactly one frame, in which the refill must notice it. It is the key
    // that the label names.
    Engine::Input::Press(Engine::KeyCode::E);
    Frames(1);
    Engine::Input::Release(Engine::KeyCode::E);
    EXPECT_EQ(Health().Current_value(), 100);
    EXPECT_EQ(Variable("Items").Value(), 0);
    EXPECT_EQ(Variable("Coins").Value(), 500) << "an item is used before coins";
    Frames(40);
    // The stat is full again and no item is left, so the icon rests on the remembered need and on
    // 500 coins covering the price of 100.
    EXPECT_TRUE(At("/Refill/Buy").ActiveSelf()) << "the need stays once the stat fell to the threshold";

    EXPECT_EQ(RefillLines(SaveFolder() / "analytics.jsonl"),
              (std::vector<std::string>{"Health by Money", "Health by Count"}));
}

TEST_F(HealthTest, AnAdvertisementPaysWhenNothingElseCanAndOneClosedEarlyFreezesNothing) {
    WriteAds();
    std::string scene = refillScene;
    // Replacing zero characters inserts the field ahead of the price. If the anchor were not
    // found, replace would throw std::out_of_range.
    scene.replace(scene.find("          _price: 100"), 0, "          ads: $Data/Ads/Video\n");
    Open(scene, true);
    // With no coins and no items, an advertisement is the one means of payment left.
    Variable("Coins").SetValue(0);
    Asset<QuestEngine::ADSProvider>("Data/Ads/Mediation").Initialize();
    Health().SetCurrent_value(20);
    At("/Refill").SetActive(true);
    EXPECT_FALSE(At("/Refill/Ads").ActiveSelf()) << "no advertisement is loaded yet";
    Frames(70);
    EXPECT_TRUE(At("/Refill/Ads").ActiveSelf()) << "offered once it has loaded, the stat standing still";
    EXPECT_TRUE(Get<Engine::Button>("/Refill").Interactable());

    auto& refill = Get<QuestEngine::RefillStat>("/Refill");
    refill.TryRefill();
    Frames(30);
    Engine::Advertising::Current().Close();
    Frames(2);
    EXPECT_EQ(Health().Current_value(), 20) << "closed early: nothing is paid";
    // An advertisement closed early must not leave the icons frozen: one frame after the coins
    // cover the price, Buy shows again.
    Variable("Coins").SetValue(500);
    Frames(1);
    EXPECT_TRUE(At("/Refill/Buy").ActiveSelf()) << "the icons follow again, and follow the coins";

    // The coins go back to 0, or the next refill would be paid with them and no advertisement
    // shown.
    Variable("Coins").SetValue(0);
    Frames(70);
    refill.TryRefill();
    Frames(200);
    EXPECT_EQ(Health().Current_value(), 100) << "watched to the end, the refill is paid";
    // Two lines for one paid refill: the event is written for the attempt that was closed early as
    // well, so it counts attempts by advertisement, not rewards.
    EXPECT_EQ(RefillLines(SaveFolder() / "analytics.jsonl"),
              (std::vector<std::string>{"Health by Ads", "Health by Ads"}));
}

TEST_F(HealthTest, WithoutAdvertisingTheButtonOffersNoneButTheKeyStillWatchesOne) {
    WriteAds();
    Write("Data/Settings.yaml", "assets:\n  NoAds: {BoolVariable: {_value: true}}\n");
    std::string scene = refillScene;
    scene.replace(scene.find("          _price: 100"), 0,
                  "          ads: $Data/Ads/Video\n          _noAds: $Data/Settings/NoAds\n");
    Open(scene, true);
    // One coin below the price, so coins cannot pay and the result depends on advertising alone.
    Variable("Coins").SetValue(99);
    Asset<QuestEngine::ADSProvider>("Data/Ads/Mediation").Initialize();
    Health().SetCurrent_value(20);
    At("/Refill").SetActive(true);
    Frames(70);
    Health().SetCurrent_value(19);
    Frames(1);
    // Makes sure that an advertisement is loaded; otherwise the button could be off for lack of
    // one and the setting would go untested.
    ASSERT_TRUE(Asset<QuestEngine::ADListener>("Data/Ads/Video").IsLoaded());
    EXPECT_FALSE(Get<Engine::Button>("/Refill").Interactable()) << "one coin short, and no advertising";
    EXPECT_FALSE(At("/Refill/Ads").ActiveSelf());
    EXPECT_FALSE(At("/Refill/Buy").ActiveSelf());

    // The key takes another path than the button: `_noAds` turns the offer off but does not stop
    // the key from starting an advertisement.
    Engine::Input::Press(Engine::KeyCode::E);
    Frames(1);
    Engine::Input::Release(Engine::KeyCode::E);
    Frames(200);
    EXPECT_EQ(Health().Current_value(), 100) << "the key pays by advertisement whatever the setting";
    EXPECT_EQ(Variable("Coins").Value(), 99);
    EXPECT_EQ(RefillLines(SaveFolder() / "analytics.jsonl"), (std::vector<std::string>{"Health by Ads"}));
}

TEST_F(HealthTest, TheDeathPopupOffersARevivalOnceAnAdvertisementIsReadyAndRevivesOnlyWhenWatched) {
    WriteAds();
    // `_onRevive` raises the Damage variable, which here merely counts revivals from 0. The button
    // starts inactive, so its appearance must come from the popup.
    Open(R"(
entities:
  - name: Died
    components:
      - YouDiedPopup: {_adsListener: $Data/Ads/Video, _reviveButton: Revive, _onRevive: [{target: $Data/Health/Damage, call: Increment}]}
    children:
      - name: Revive
        active: false
        components: [{Button: {}}]
)",
         true);
    Asset<QuestEngine::ADSProvider>("Data/Ads/Mediation").Initialize();
    Frames(2);
    EXPECT_FALSE(At("/Died/Revive").ActiveSelf());
    Frames(70);
    ASSERT_TRUE(At("/Died/Revive").ActiveSelf()) << "shown once an advertisement is ready";
    auto& revive = Get<Engine::Button>("/Died/Revive");
    revive.Press();
    Frames(10);
    Engine::Advertising::Current().Close();
    // Gives the next advertisement time to load, and shows that no revival arrives late from the
    // one closed after ten frames.
    Frames(70);
    EXPECT_EQ(Variable("Damage").Value(), 0) << "closed early: no revival";
    revive.Press();
    Frames(200);
    EXPECT_EQ(Variable("Damage").Value(), 1) << "watched: revived once";
    std::vector<std::string> revivals;
    std::ifstream in(SaveFolder() / "analytics.jsonl");
    for (std::string line; std::getline(in, line);) {
        const Engine::Json event = Engine::Json::Parse(line);
        if (event["event"].AsString() == "OnRevive") revivals.push_back(event["parameters"].Dump());
    }
    // The button was pressed twice but one event is logged: unlike a refill's, this one is sent
    // just for an advertisement watched to the end.
    EXPECT_EQ(revivals, (std::vector<std::string>{"{}"})) << "one revival, sent without parameters";
}

}  // namespace
}  // namespace Tests
