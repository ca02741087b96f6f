/*
 * Sells one item for coins and remembers the sale in the stored settings. No bought flag is kept
 * in the component: entering, leaving, buying and the first-frame replay all ask the settings
 * again. Buy checks the balance, takes the price, raises the bought event and stores the flag
 * last.
 */
#include "QuestEngine/Quests/Shop/Buyable.h"

#include <cstdint>

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/ValueText.h"

namespace QuestEngine {

// The interface is not an engine object itself, so the cast crosses to the component behind it and
// gives null when there is none.
std::string PayloadText(const IBuyable* buyable) {
    return GameCore::ObjectText(dynamic_cast<const Engine::Object*>(buyable));
}

// Data may call: Buy, OnPlayerEnter, OnPlayerExit; read Name, Description, Price; read and write
// Bought.
void Buyable::Describe(Engine::Type<Buyable>& type) {
    type.Field("_name", &Buyable::_name)
        .Field("_description", &Buyable::_description)
        .Field("_price", &Buyable::_price)
        .Field("_money", &Buyable::_money)
        .Field("_onDontEnoughMoney", &Buyable::_onDontEnoughMoney)
        .Field("_onPlayerEnter", &Buyable::_onPlayerEnter)
        .Field("_onPlayerExit", &Buyable::_onPlayerExit)
        .Field("_onBought", &Buyable::_onBought)
        .Operation("Buy", &Buyable::Buy)
        .Operation("OnPlayerEnter", &Buyable::OnPlayerEnter)
        .Operation("OnPlayerExit", &Buyable::OnPlayerExit)
        .Property("Name", &Buyable::GetName)
        .Property("Description", &Buyable::Description)
        .Property("Price", &Buyable::Price)
        .Property("Bought", &Buyable::Bought, &Buyable::SetBought);
}

bool Buyable::Bought() const {
    // Only a stored 1 counts as bought. The key comes from the name alone, so "Gate" is kept under
    // "GateBought" and two purchases of the same name share one flag.
    return Engine::Runtime::Current().GetSettings().GetInt(BoughtKey()) == 1;
}

void Buyable::SetBought(bool bought) {
    Engine::Runtime::Current().GetSettings().SetInt(BoughtKey(), bought ? 1 : 0);
}

void Buyable::FirstFrame() {
    if (Bought()) _onBought.Invoke();
}

void Buyable::OnPlayerEnter() {
    if (!Bought()) _onPlayerEnter.Invoke(this);
}

void Buyable::OnPlayerExit() {
    if (!Bought()) _onPlayerExit.Invoke(this);
}

void Buyable::Buy() {
    if (Bought()) return;
    GameCore::IntVariable& money = GameCore::Checked(_money.Get());
    const int balance = money.Value();
    // Wide, so that no balance and price can wrap the difference.
    const int64_t diff = int64_t{balance} - _price;
    Engine::Log::Info(Engine::Format("diff : {0}", diff), Path());
    // An exact balance is enough: 50 coins at price 50 leave 0 and buy. With 30 coins the
    // difference is -20, and the event carries the 20 missing coins.
    if (diff < 0) {
        _onDontEnoughMoney.Invoke(GameCore::IntegerMath::Subtract(_price, balance));
        return;
    }
    money.SetValue(static_cast<int>(diff));
    _onBought.Invoke();
    SetBought(true);
}

}  // namespace QuestEngine
