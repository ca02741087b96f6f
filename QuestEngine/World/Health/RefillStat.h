#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Input/KeyCode.h"
#include "Engine/UI/Label.h"
#include "Engine/UI/Selectable.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/References.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// A stat's refill button (and key): offered once the stat has fallen to `_minPercentValue`, paid
/// with a refill item when there is one, else with coins, else by a rewarded advertisement. The
/// icons show which payment it takes.
class RefillStat : public Engine::Component {
public:
    static void Describe(Engine::Type<RefillStat>& type);

    void Woken() override;
    void EveryFrame() override;

    /// Pays and refills; bound to the button.
    void TryRefill();
    /// Fills the stat; the button follows its need again half a real second later.
    void Refill();
    /// Enables the button and shows the payment's icon when the refill is needed and can be paid.
    void TryShowIcon(bool need);
    void OnNeedRefill(float percentage);

    bool EnouthCount() const { return _count.Value() > 0; }
    /// Holding exactly the price is enough.
    bool EnouthMoney() const { return _money.Value() - _price.Value() >= 0; }
    bool Enouth() const { return EnouthCount() || EnouthMoney(); }
    bool NoAds() const { return _noAds && _noAds->Value(); }

private:
    bool AdLoaded() const { return ads && ads->IsLoaded(); }

    GameCore::IntReference _money{3};
    GameCore::IntReference _count{3};
    GameCore::IntReference _price{100};
    GameCore::FloatReference _minPercentValue{0.25f};
    Engine::Ref<Engine::Entity> _adsIconEntity;
    Engine::Ref<Engine::Entity> _buyIconEntity;
    Engine::Ref<Engine::Entity> _plusIconEntity;
    Engine::Ref<StatType> _stat;
    Engine::Ref<ADListener> ads;
    Engine::Ref<GameCore::BoolVariable> _noAds;
    Engine::Ref<Engine::Label> _iputTextKey;
    Engine::KeyCode _useKey = Engine::KeyCode::E;
    bool _startRefill = false;
    bool _lastNeed = false;
    std::vector<Engine::Ref<Engine::Selectable>> _selectables;
};

}  // namespace QuestEngine
