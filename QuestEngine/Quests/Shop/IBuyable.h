#pragma once
#include <string>

#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"

namespace QuestEngine {

/// Something bought once for coins, bought for good.
class IBuyable {
public:
    virtual ~IBuyable() = default;
    /// Written `Name` in data; components already have a name of their own.
    virtual std::string GetName() const = 0;
    virtual std::string Description() const = 0;
    virtual int Price() const = 0;
    virtual bool Bought() const = 0;
    virtual void SetBought(bool bought) = 0;
    virtual void Buy() = 0;
};

// A purchase travels as a pointer valid for the raise.
using WiredEventIBuyable = Engine::WiredEvent<IBuyable*>;
using GameEventIBuyable = GameCore::TypedGameEvent<IBuyable*>;
using GameEventListenerIBuyable = GameCore::TypedGameEventListener<IBuyable*>;

/// A purchase in debug lines: its component's text.
std::string PayloadText(const IBuyable* buyable);

}  // namespace QuestEngine
