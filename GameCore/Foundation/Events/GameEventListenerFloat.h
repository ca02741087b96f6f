#pragma once
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

using GameEventFloat = TypedGameEvent<float>;

/// Answers with the payload times `multiplayer` (1 unless set); with `debug` it then logs the raise,
/// showing the payload as raised, and the response's handlers.
class GameEventListenerFloat : public TypedGameEventListener<float> {
public:
    static void Describe(Engine::Type<GameEventListenerFloat>& type);

    void OnEventRaised(float value) override;

private:
    FloatReference _multiplayer{1.0f};
};

}  // namespace GameCore
