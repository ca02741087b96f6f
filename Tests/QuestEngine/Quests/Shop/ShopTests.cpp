/*
 * Drives a coin shop through a small scene described in text: a pad that sells levels of one stat,
 * a barn that is bought once, and a window that takes the money and tells of changes in the
 * balance. The scene's parts call each other by the names in that text, and recorders note the
 * calls in one shared journal. A test opens the scene with Run, sets the Coins asset, calls the
 * components as a player's press would, and compares the journal, labels, active entities and
 * analytics lines. The coins are savable, so a second Run in one test goes on from the balance the
 * first one left.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Log/LogCapture.h"
#include "Engine/Services/Analytics.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Shop/Buyable.h"
#include "QuestEngine/Quests/Shop/BuyablePopup.h"
#include "QuestEngine/Quests/Shop/MoneyComponents.h"
#include "QuestEngine/Quests/Shop/UpdgradePad.h"
#include "Tests/QuestEngine/World/WorldTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

// A wallet, a stat with prices 10, 20, ... and a counter of its upgrades.
const char* shopAssets = R"(assets:
  Coins: {IntVariable: {isSavable: true, defaultValue: 120}}
  Upgrades: {IntVariable: {}}
  Upgraded: {GameEventStatType: {}}
  Prices: {IntRuntimeSet: {items: [10, 20, 30, 40, 50, 60, 70, 80, 90, 95]}}
  Maxima: {FloatRuntimeSet: {items: [100, 200, 300, 400, 500, 600, 700, 800, 900, 1000]}}
  Food:
    StatType:
      _pricesByLevel: $Data/Shop/Prices
      _maxValuesByLevel: $Data/Shop/Maxima
      _onUpgraded: [{target: $Data/Shop/Upgrades, call: Increment, with: []}, {target: $Data/Shop/Upgraded, call: Raise}]
)";

// The six leading spaces match the `children:` lists in Run, so the result must be spliced in
// directly after such a list's heading or one of its items.
std::string Labels(const Strings& names) {
    std::string text;
    for (const std::string& name : names)
        text += "      - {name: " + name + ", components: [{RectTransform: {}}, {Label: {}}]}\n";
    return text;
}

// The names S0 to S9 have to match the pad's `slots` list in Run, and the child Fill is the entity
// that FilledSlots looks up.
std::string Slots() {
    std::string text;
    for (int i = 0; i < 10; ++i)
        text += "      - {name: S" + std::to_string(i) +
                ", components: [{UpdgradeSlot: {_fill: Fill}}], children: [{name: Fill}]}\n";
    return text;
}

class ShopTest : public WorldTest {
protected:
    // The assets are written once, ahead of Run, because the scene text refers to them by paths
    // such as $Data/Shop/Coins.
    ShopTest() { Write("Data/Shop.yaml", shopAssets); }

    // May be called twice in a test to stand for the next start of the game. Savable state then
    // carries over, while Upgrades, which is not savable, counts from 0 again.
    void Run() {
        Open(R"(entities:
  - {name: Ears, components: [{Recorder: {}}]}
  - name: Barn
    components:
      - Buyable:
          _name: Barn
          _description: A warm barn
          _price: 500
          _money: $Data/Shop/Coins
          _onDontEnoughMoney: [{target: /Ears:Recorder, call: TakeInt}]
          _onPlayerEnter: [{target: /Popup:BuyablePopup, call: Open}]
          _onBought: [{target: ".:UpgradeStatInterier", call: OnBougth}, {target: /Ears:Recorder, call: Say, with: bought}]
      - UpgradeStatInterier: {_stat: $Data/Shop/Food}
  - name: Popup
    components:
      - BuyablePopup:
          _name: Name
          _description: Text
          _price: Price
          _onOpen: [{target: /Ears:Recorder, call: Say, with: open}]
          _onClose: [{target: /Ears:Recorder, call: Say, with: close}]
    children:
)" + Labels({"Name", "Text", "Price"}) +
                 R"(  - name: Pad
    components:
      - UpdgradePad:
          _stat: $Data/Shop/Food
          _priceText: Price
          _buttonEntity: Button
          _onUpgradeStat: [{target: /Window:UpgradeWindow, call: OnUpgradeStat}]
          slots: [S0, S1, S2, S3, S4, S5, S6, S7, S8, S9]
      - GameEventListenerStatType: {Event: $Data/Shop/Upgraded, Responce: [{target: ".:UpdgradePad", call: OnStatUpgraded}]}
    children:
      - {name: Button}
)" + Labels({"Price"}) +
                 Slots() +
                 R"(  - name: Window
    components:
      - UpgradeWindow: {money: $Data/Shop/Coins, _onNotEnouthMoney: [{target: /Ears:Recorder, call: Say, with: poor}]}
      - NotEnougthMoneyPopup: {_text: Text}
      - OnMoneyChangedEventControler:
          _money: $Data/Shop/Coins
          _OnChanged: [{target: /Changed:Recorder, call: TakeInt}]
          OnSpend: [{target: /Spent:Recorder, call: TakeInt}]
          OnEarn: [{target: /Earned:Recorder, call: TakeInt}]
    children:
)" + Labels({"Text"}) +
                 R"(  - {name: Changed, components: [{Recorder: {}}]}
  - {name: Spent, components: [{Recorder: {}}]}
  - {name: Earned, components: [{Recorder: {}}]}
)",
             true);
        Frames(1);
    }
    GameCore::IntVariable& Coins() { return Asset<GameCore::IntVariable>("Data/Shop/Coins"); }
    QuestEngine::StatType& Food() { return Asset<QuestEngine::StatType>("Data/Shop/Food"); }
    std::string Text(const std::string& path) { return Get<Engine::Label>(path).Text(); }
    // A slot counts as filled when its Fill child is active, so a stat at level 2 gives 2.
    int FilledSlots() {
        int filled = 0;
        for (int i = 0; i < 10; ++i)
            filled += At("/Pad/S" + std::to_string(i) + "/Fill").ActiveSelf() ? 1 : 0;
        return filled;
    }
    // Hands over the journal and leaves it empty, so each check sees just what happened since the
    // last call.
    Strings Take() { return std::exchange(Journal(), {}); }
    /// What the recorder on /Ears noted, the rest dropped.
    Strings TakeEars() {
        Strings heard;
        for (const std::string& line : Take())
            if (line.starts_with("Ears:")) heard.push_back(line);
        return heard;
    }
    LogGuard guard;
};

TEST_F(ShopTest, APadShowsTheLevelAndTheWindowPaysForTheNext) {
    Run();
    auto& pad = Get<QuestEngine::UpdgradePad>("/Pad");
    // The stat starts at level 1: one slot is filled and the price is the first of the list, 10.
    EXPECT_EQ(FilledSlots(), 1);
    EXPECT_EQ(Text("/Pad/Price"), "10");
    EXPECT_TRUE(At("/Pad/Button").ActiveSelf());

    Coins().SetValue(10);
    pad.Upgrade();  // exactly enough
    EXPECT_EQ(Coins().Value(), 0);
    EXPECT_EQ(Food().Level(), 2);
    EXPECT_EQ(FilledSlots(), 2);
    EXPECT_EQ(Text("/Pad/Price"), "20");
    // Drops the lines that setting the balance and paying wrote, so that the refused press is
    // checked alone.
    Take();
    pad.Upgrade();
    EXPECT_EQ(Take(), (Strings{"Ears:poor"}));
    EXPECT_EQ(Food().Level(), 2);

    // The level is set past the shop here, so the pad is told to read it again.
    Food().SetLevel(10);
    pad.UpdateValues();
    EXPECT_EQ(FilledSlots(), 10);
    EXPECT_EQ(Text("/Pad/Price"), "MAX");
    EXPECT_FALSE(At("/Pad/Button").ActiveSelf());
    // 1000 coins exceed the last price, 95, so it is the full level and not the balance that stops
    // this press.
    Coins().SetValue(1000);
    pad.Upgrade();
    EXPECT_EQ(Coins().Value(), 1000);
    EXPECT_EQ(Food().Level(), 10);

    // Every press is reported, in the parameters' order.
    std::ifstream file(Engine::Analytics::File());
    std::string line;
    Strings reports;
    // The analytics file holds one JSON object per line; events of other names are skipped.
    while (std::getline(file, line)) {
        const Engine::Json json = Engine::Json::Parse(line);
        if (json["event"].AsString() == "On Upgrade") reports.push_back(json["parameters"].Dump());
    }
    // Money is the balance before payment: 10 in the first report, although 0 is left after it.
    // The last press buys nothing, yet it is reported with the last price of the list, 95, and a
    // level beyond the tenth; FullUpgraded is what marks it.
    EXPECT_EQ(
        reports,
        (Strings{
            R"({"Stat":"Food","Level":"1 => 2","Price":10,"Enough Money":true,"Money":10,"FullUpgraded":false})",
            R"({"Stat":"Food","Level":"2 => 3","Price":20,"Enough Money":false,"Money":0,"FullUpgraded":false})",
            R"({"Stat":"Food","Level":"10 => 11","Price":95,"Enough Money":true,"Money":1000,"FullUpgraded":true})",
        }));
}

TEST_F(ShopTest, APurchaseIsPaidOnceUpgradesItsStatOnceAndStaysBought) {
    Run();
    auto& barn = Get<QuestEngine::Buyable>("/Barn");
    auto& popup = Get<QuestEngine::BuyablePopup>("/Popup");
    {
        Engine::LogCapture log(Engine::LogCapture::Mode::Swallow);
        barn.OnPlayerEnter();
        barn.OnPlayerEnter();  // a second offer while open is ignored
        EXPECT_EQ(Text("/Popup/Name"), "Barn");
        EXPECT_EQ(Text("/Popup/Text"), "A warm barn");
        EXPECT_EQ(Text("/Popup/Price"), "500");
        popup.Buy();
        // The balance of 120 less the price of 500 gives -380 in the log, while the listener below
        // receives the shortfall as a positive 380.
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "diff : -380"));
    }
    // One "open" for two entries shows that the second was ignored. The popup closes after a
    // refused purchase too.
    EXPECT_EQ(TakeEars(), (Strings{"Ears:open", "Ears:380", "Ears:close"}));
    EXPECT_EQ(Coins().Value(), 120);
    EXPECT_FALSE(barn.Bought());

    Coins().SetValue(600);
    barn.OnPlayerEnter();
    popup.Buy();
    // The barn's bought event comes before the popup closes, and 600 - 500 leaves 100 coins.
    EXPECT_EQ(TakeEars(), (Strings{"Ears:open", "Ears:bought", "Ears:close"}));
    EXPECT_EQ(Coins().Value(), 100);
    EXPECT_TRUE(barn.Bought());
    EXPECT_EQ(Asset<GameCore::IntVariable>("Data/Shop/Upgrades").Value(), 1);
    EXPECT_EQ(Food().Level(), 2);

    // Bought, it is offered no more, and buying it again costs nothing.
    barn.OnPlayerEnter();
    // Calls the barn directly, past the popup, so the barn itself has to refuse a second payment.
    barn.Buy();
    EXPECT_TRUE(TakeEars().empty());
    EXPECT_EQ(Coins().Value(), 100);

    // The next run shows it bought again without a second upgrade.
    Run();
    // The bought event is raised again on loading so that its listeners can restore the barn.
    // Upgrades staying at 0 shows that the stat was not raised along with it.
    EXPECT_EQ(TakeEars(), (Strings{"Ears:bought"}));
    EXPECT_EQ(Asset<GameCore::IntVariable>("Data/Shop/Upgrades").Value(), 0);
    EXPECT_EQ(Coins().Value(), 100);
}

TEST_F(ShopTest, MoneyChangesBecomeSpendsAndEarnsAndAShortfallIsSpelledOut) {
    Run();  // the balance is 120
    Coins().SetValue(60);
    Coins().SetValue(110);
    // The change is signed and the other two events carry plain amounts: 120 to 60 gives -60 and a
    // spend of 60, then 60 to 110 gives 50 and an earning of 50.
    EXPECT_EQ(Take(), (Strings{"Changed:-60", "Spent:60", "Changed:50", "Earned:50"}));

    Get<QuestEngine::NotEnougthMoneyPopup>("/Window").OnNotEnogthMoney(380);
    EXPECT_EQ(Text("/Window/Text"), "You can't buy it.\n You are missing 380 coin(s).");
}

}  // namespace
}  // namespace Tests
