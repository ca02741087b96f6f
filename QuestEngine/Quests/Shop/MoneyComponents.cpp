/*
 * Reports coin shortages as text and splits balance changes into spending and earning. The
 * follower reads the balance once on its first frame, then compares each reported value with the
 * last one it saw.
 */
#include "QuestEngine/Quests/Shop/MoneyComponents.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

// Data may call: NotEnougthMoneyPopup.OnNotEnogthMoney(missing coins).
void NotEnougthMoneyPopup::Describe(Engine::Type<NotEnougthMoneyPopup>& type) {
    type.Field("_text", &NotEnougthMoneyPopup::_text)
        .Operation("OnNotEnogthMoney", &NotEnougthMoneyPopup::OnNotEnogthMoney);
}

void NotEnougthMoneyPopup::OnNotEnogthMoney(int notEnougthMoney) {
    _text->SetText(Engine::Format("You can't buy it.\n You are missing {0} coin(s).", notEnougthMoney));
}

void OnMoneyChangedEventControler::Describe(Engine::Type<OnMoneyChangedEventControler>& type) {
    type.Field("_money", &OnMoneyChangedEventControler::_money)
        .Field("currentValue", &OnMoneyChangedEventControler::currentValue)
        .Field("_OnChanged", &OnMoneyChangedEventControler::_OnChanged)
        .Field("OnSpend", &OnMoneyChangedEventControler::OnSpend)
        .Field("OnEarn", &OnMoneyChangedEventControler::OnEarn);
}

void OnMoneyChangedEventControler::FirstFrame() {
    GameCore::IntVariable& money = GameCore::Checked(_money.Get());
    // The starting balance is taken before subscribing, so the first change is measured from it
    // and not from 0.
    currentValue = money.Value();
    money.OnValueChanged.Add(this, &OnMoneyChangedEventControler::OnMoneyChanged);
    _following = true;
}

void OnMoneyChangedEventControler::Destroyed() {
    // Destroyed can come before the first frame; the flag limits removal to a handler that was
    // added.
    if (_following && _money)
        _money->OnValueChanged.Remove(this, &OnMoneyChangedEventControler::OnMoneyChanged);
}

void OnMoneyChangedEventControler::OnMoneyChanged(int balance) {
    const int difference = GameCore::IntegerMath::Subtract(balance, currentValue);
    // Updated before the events, so a handler that writes the balance again is measured from the
    // new value. Going from 100 to 70 raises _OnChanged with -30 and OnSpend with 30.
    currentValue = balance;
    _OnChanged.Invoke(difference);
    if (difference < 0)
        OnSpend.Invoke(GameCore::IntegerMath::Subtract(0, difference));
    else
        OnEarn.Invoke(difference);
}

}  // namespace QuestEngine
