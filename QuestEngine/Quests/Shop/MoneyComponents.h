#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace QuestEngine {

/// Tells the player how many coins a purchase lacks.
class NotEnougthMoneyPopup : public Engine::Component {
public:
    static void Describe(Engine::Type<NotEnougthMoneyPopup>& type);

    void OnNotEnogthMoney(int notEnougthMoney);

private:
    Engine::Ref<Engine::Label> _text;
};

/// Turns every write of the coin balance into a change, then a spend or an earn (an unchanged
/// balance earns 0). It follows the balance from its first frame until it is destroyed.
class OnMoneyChangedEventControler : public Engine::Component {
public:
    static void Describe(Engine::Type<OnMoneyChangedEventControler>& type);

    void FirstFrame() override;
    void Destroyed() override;

private:
    void OnMoneyChanged(int balance);

    Engine::Ref<GameCore::IntVariable> _money;
    int currentValue = 0;
    GameCore::WiredEventInt _OnChanged;
    GameCore::WiredEventInt OnSpend;
    GameCore::WiredEventInt OnEarn;
    bool _following = false;
};

}  // namespace QuestEngine
