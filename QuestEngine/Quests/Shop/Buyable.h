#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/Quests/Shop/IBuyable.h"

namespace QuestEngine {

/// A one-time purchase in the world: the player walks into its area, pays `_price` from the coin
/// balance, and it stays bought across runs under `_name` + "Bought". Each later run replays the
/// bought event on its first frame so the scene shows the bought state again.
class Buyable : public Engine::Component, public IBuyable {
public:
    static void Describe(Engine::Type<Buyable>& type);

    std::string GetName() const override { return _name; }
    std::string Description() const override { return _description; }
    int Price() const override { return _price; }
    /// Read from the stored settings at every call.
    bool Bought() const override;
    void SetBought(bool bought) override;
    /// Pays and raises the bought event before it stores the flag, so that the bought event's
    /// handlers still see it unbought. A purchase already bought is not paid again.
    void Buy() override;

    void FirstFrame() override;
    void OnPlayerEnter();
    void OnPlayerExit();

private:
    std::string BoughtKey() const { return _name + "Bought"; }

    std::string _name;
    std::string _description;
    int _price = 0;
    Engine::Ref<GameCore::IntVariable> _money;
    GameCore::WiredEventInt _onDontEnoughMoney;
    WiredEventIBuyable _onPlayerEnter;
    WiredEventIBuyable _onPlayerExit;
    GameCore::WiredEvent _onBought;
};

}  // namespace QuestEngine
