#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/Quests/Shop/IBuyable.h"

namespace QuestEngine {

/// Offers one purchase at a time: a second Open while open keeps the first purchase.
class BuyablePopup : public Engine::Component {
public:
    static void Describe(Engine::Type<BuyablePopup>& type);

    void Open(IBuyable* buyable);
    /// Buys the purchase on offer and closes, whatever came of it.
    void Buy();
    void Close();

private:
    Engine::Ref<Engine::Label> _name;
    Engine::Ref<Engine::Label> _description;
    Engine::Ref<Engine::Label> _price;
    GameCore::WiredEvent _onOpen;
    GameCore::WiredEvent _onClose;
    Engine::Ref<IBuyable> _buyable;
    bool _isOpen = false;
};

}  // namespace QuestEngine
