/*
 * Enters the shop's components, along with the purchase event and its listener, in the engine's
 * type register.
 */
#include "QuestEngine/Quests/Shop/RegisterShopTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Shop/BuyablePopup.h"
#include "QuestEngine/Quests/Shop/MoneyComponents.h"
#include "QuestEngine/Quests/Shop/UpdgradePad.h"
#include "QuestEngine/Quests/Shop/UpgradeStatInterier.h"
#include "QuestEngine/Quests/Shop/UpgradeWindow.h"

namespace QuestEngine {

void RegisterShopTypes() {
    using Engine::Register;
    Register<Buyable>("QuestEngine.Buyable");
    Register<BuyablePopup>("QuestEngine.BuyablePopup");
    Register<UpgradeStatInterier>("QuestEngine.UpgradeStatInterier");
    Register<UpdgradeSlot>("QuestEngine.UpdgradeSlot");
    Register<UpdgradePad>("QuestEngine.UpdgradePad");
    Register<UpgradeWindow>("QuestEngine.UpgradeWindow");
    Register<NotEnougthMoneyPopup>("QuestEngine.NotEnougthMoneyPopup");
    Register<OnMoneyChangedEventControler>("QuestEngine.OnMoneyChangedEventControler");
    // These two are aliases of GameCore templates over IBuyable*, so each payload type needs an
    // entry of its own. StatType is used by the pads and the window but has no entry in this
    // function.
    Register<GameEventIBuyable>("QuestEngine.GameEventIBuyable");
    Register<GameEventListenerIBuyable>("QuestEngine.GameEventListenerIBuyable");
}

}  // namespace QuestEngine
