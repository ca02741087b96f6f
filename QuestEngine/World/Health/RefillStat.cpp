/*
 * Runs a refill button that follows a stat, the means of payment and a short pause after each
 * refill. A watch reports changes while the stat is low and updates the icons; a click or the key
 * takes the payment and fills the stat. Two flags tie these together: one freezes the icons during
 * a refill, the other remembers the last need for when the freeze ends.
 */
#include "QuestEngine/World/Health/RefillStat.h"

#include <tuple>

#include "Engine/Data/Enums.h"
#include "Engine/Flow/Watch.h"
#include "Engine/Input/Input.h"
#include "Engine/Json/Json.h"
#include "Engine/Services/Analytics.h"

namespace QuestEngine {

void RefillStat::Describe(Engine::Type<RefillStat>& type) {
    using Self = RefillStat;
    type.Field("_money", &Self::_money)
        .Field("_count", &Self::_count)
        .Field("_price", &Self::_price)
        .Field("_minPercentValue", &Self::_minPercentValue)
        .Field("_adsIconEntity", &Self::_adsIconEntity)
        .Field("_buyIconEntity", &Self::_buyIconEntity)
        .Field("_plusIconEntity", &Self::_plusIconEntity)
        .Field("_stat", &Self::_stat)
        .Field("ads", &Self::ads)
        .Field("_noAds", &Self::_noAds)
        .Field("_iputTextKey", &Self::_iputTextKey)
        .Field("_useKey", &Self::_useKey)
        .Field("_startRefill", &Self::_startRefill)
        .Field("_lastNeed", &Self::_lastNeed)
        .Operation("TryRefill", &Self::TryRefill)
        .Operation("Refill", &Self::Refill)
        .Operation("TryShowIcon", &Self::TryShowIcon)
        .Operation("OnNeedRefill", &Self::OnNeedRefill)
        .Property("EnouthCount", &Self::EnouthCount)
        .Property("EnouthMoney", &Self::EnouthMoney)
        .Property("Enouth", &Self::Enouth)
        .Property("NoAds", &Self::NoAds);
}

void RefillStat::Woken() {
    std::vector<Engine::Selectable*> found;
    GetEntity().GetComponentsInChildren(found);
    // Gathered once, so buttons added under this entity later are not switched.
    _selectables.assign(found.begin(), found.end());
    _iputTextKey->SetText(Engine::Enums::Text(typeid(Engine::KeyCode), static_cast<int64_t>(_useKey)));
    // The watch below passes on low states only. Without this first call a full stat would leave
    // the button as it was authored.
    TryShowIcon(_stat->Percentage() <= _minPercentValue.Value());
    // Ends with this component. The means of payment are watched beside the fraction: an
    // advertisement that loads, or coins earned or spent, change what the button offers even
    // while the stat stands still.
    Engine::Watch::EveryFrame(this, [this] {
        return std::tuple(_stat->Percentage(), EnouthCount(), EnouthMoney(), AdLoaded(), NoAds());
    }).Where([this](const auto& state) {
          // The limit itself counts as low: with 0.25, a stat at exactly a quarter is offered a
          // refill.
          return std::get<0>(state) <= _minPercentValue.Value();
      }).Subscribe([this](const auto& state) { OnNeedRefill(std::get<0>(state)); });
}

void RefillStat::OnNeedRefill(float) {
    TryShowIcon(true);
}

void RefillStat::TryShowIcon(bool need) {
    // Stored before the early return, so that a need reported during a refill is not lost.
    _lastNeed = need;
    if (_startRefill) return;  // the refill's end applies the state
    // An advertisement is offered only when neither an item nor the coins can pay.
    const bool adOffer = !EnouthCount() && !EnouthMoney() && AdLoaded() && !NoAds();
    const bool usable = need && (adOffer || EnouthCount() || EnouthMoney());
    for (const Engine::Ref<Engine::Selectable>& selectable : _selectables)
        if (selectable) selectable->SetInteractable(usable);
    // At most one of the three icons shows. With 0 items, 120 coins and a price of 100 it is the
    // buy icon; with 1 item it is the plus icon, whatever the coins.
    _plusIconEntity->SetActive(usable && EnouthCount());
    _buyIconEntity->SetActive(usable && !EnouthCount() && EnouthMoney());
    _adsIconEntity->SetActive(adOffer && usable);
}

// An advertisement sets no refill in progress until it pays: one closed early would otherwise
// leave the icons as they were for good.
void RefillStat::TryRefill() {
    std::string payment;
    if (EnouthCount()) {
        payment = "Count";
        // Raised before the item is taken, so that the watch, seeing the count change, leaves the
        // icons alone until the timer ends.
        _startRefill = true;
        _count.SetValue(_count.Value() - 1);
        Refill();
    } else if (EnouthMoney()) {
        payment = "Money";
        _startRefill = true;
        _money.SetValue(_money.Value() - _price.Value());
        Refill();
    } else {
        payment = "Ads";
        // The advertisement may end after this component is gone; the callback then finds nothing
        // and does no refill.
        Engine::Ref<RefillStat> self(this);
        ads->Show([self] {
            if (RefillStat* refill = self.Get()) {
                refill->_startRefill = true;
                refill->Refill();
            }
        });
    }
    Engine::Analytics::Send("Refil", Engine::Json::Object({{"Stat", _stat->Name()}, {"By", payment}}));
}

void RefillStat::Refill() {
    _stat->Refresh();
    Engine::Watch::Timer(this, 0.5f, true).Subscribe([this] {
        // Must come before the call below, which returns early while the flag is up.
        _startRefill = false;
        TryShowIcon(_lastNeed);
    });
}

void RefillStat::EveryFrame() {
    // Checks the means of payment first, since TryRefill falls through to the advertisement when
    // neither items nor coins suffice.
    if (Engine::Input::GetKeyDown(_useKey) && (Enouth() || AdLoaded())) TryRefill();
}

}  // namespace QuestEngine
