#pragma once
#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "QuestEngine/World/Damage/DamageValues.h"

namespace QuestEngine::DamageSystem {

// A hit travels as a pointer valid for the raise.
using DamageEvent = Engine::WiredEvent<DamageValues*>;
using WiredEventDamageValues = Engine::WiredEvent<DamageValues*>;
/// Hits across entities; only wiring raises it.
using GameEventDamageValues = GameCore::TypedGameEvent<DamageValues*>;
using GameEventListenerDamageValues = GameCore::TypedGameEventListener<DamageValues*>;

/// A hit in debug lines: it has no text of its own, so it shows its type's name.
std::string PayloadText(const DamageValues* values);

}  // namespace QuestEngine::DamageSystem

namespace QuestEngine {

/// Whatever reports its health as a fraction after each hit.
class IHealthable {
public:
    virtual ~IHealthable() = default;
    virtual Engine::Callback<float>& OnHealthValueChnaged() = 0;
};

}  // namespace QuestEngine
