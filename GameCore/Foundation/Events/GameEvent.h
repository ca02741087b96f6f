#pragma once
#include "GameCore/Foundation/Events/TypedGameEvent.h"

namespace GameCore {

/// The event without a payload.
class GameEvent : public TypedGameEvent<> {};

/// Answers a GameEvent; with `_debug` it logs the raise and the response's handlers after answering.
class GameEventListener : public TypedGameEventListener<> {
public:
    static void Describe(Engine::Type<GameEventListener>& type);

    void OnEventRaised() override;
};

}  // namespace GameCore
