/*
 * Presents a purchase in three labels and passes the player's yes on to it. Open fills the labels,
 * Buy delegates payment to the purchase and then closes, and the open flag makes repeated Open or
 * Close calls do nothing.
 */
#include "QuestEngine/Quests/Shop/BuyablePopup.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

// Data may call: Open(purchase), Buy, Close.
void BuyablePopup::Describe(Engine::Type<BuyablePopup>& type) {
    type.Field("_name", &BuyablePopup::_name)
        .Field("_description", &BuyablePopup::_description)
        .Field("_price", &BuyablePopup::_price)
        .Field("_onOpen", &BuyablePopup::_onOpen)
        .Field("_onClose", &BuyablePopup::_onClose)
        .Field("_isOpen", &BuyablePopup::_isOpen)
        .Operation("Open", &BuyablePopup::Open)
        .Operation("Buy", &BuyablePopup::Buy)
        .Operation("Close", &BuyablePopup::Close);
}

void BuyablePopup::Open(IBuyable* buyable) {
    if (_isOpen) return;
    // Set before the event, so a handler that calls Open again returns at the guard. The event
    // also comes before the labels are filled, so its handlers still find the previous texts.
    _isOpen = true;
    _onOpen.Invoke();
    _buyable = buyable;
    // Nothing on offer shows empty texts.
    const bool offered = static_cast<bool>(_buyable);
    _name->SetText(offered ? buyable->GetName() : std::string());
    _description->SetText(offered ? buyable->Description() : std::string());
    _price->SetText(offered ? Engine::Format("{0}", buyable->Price()) : std::string());
}

void BuyablePopup::Buy() {
    if (_buyable) _buyable->Buy();
    Close();
}

void BuyablePopup::Close() {
    if (!_isOpen) return;
    _isOpen = false;
    _onClose.Invoke();
}

}  // namespace QuestEngine
