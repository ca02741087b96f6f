/*
 * Takes a pad's upgrade request, reports it, then charges the balance and raises the stat. The
 * report goes out before any check, so its values are those from before the purchase: a stat at
 * level 2 is sent as "2 => 3" even when coins are short.
 */
#include "QuestEngine/Quests/Shop/UpgradeWindow.h"

#include "Engine/Services/Analytics.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: OnUpgradeStat(stat) (wired to the pads' upgrade event).
void UpgradeWindow::Describe(Engine::Type<UpgradeWindow>& type) {
    type.Field("money", &UpgradeWindow::money)
        .Field("_onNotEnouthMoney", &UpgradeWindow::_onNotEnouthMoney)
        .Operation("OnUpgradeStat", &UpgradeWindow::OnUpgradeStat);
}

void UpgradeWindow::OnUpgradeStat(StatType* stat) {
    StatType& upgraded = GameCore::Checked(stat);
    GameCore::IntVariable& balance = GameCore::Checked(money.Get());
    const int coins = balance.Value();
    const int price = upgraded.UpgradePrice();
    const int level = upgraded.Level();
    Engine::Analytics::SendVersioned(
        "On Upgrade",
        Engine::Json::Object(
            {{"Stat", upgraded.Name()},
             {"Level", Engine::Format("{0} => {1}", level, GameCore::IntegerMath::Add(level, 1))},
             {"Price", price},
             {"Enough Money", coins >= price},
             {"Money", coins},
             {"FullUpgraded", upgraded.FullUpgraded()}}),
        1, "");
    // Tested before the price, so a press at the top level never raises the not-enough-money
    // event.
    if (upgraded.FullUpgraded()) return;
    if (coins < price) {
        _onNotEnouthMoney.Invoke();
        return;
    }
    // Price and coins were read before the upgrade, so the charge is the reported price: 50 coins
    // at price 30 leave 20.
    balance.SetValue(coins - price);
    upgraded.Upgrade();
}

}  // namespace QuestEngine
