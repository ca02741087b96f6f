/*
 * Scales a float payload before the handlers see it, yet hands the unscaled one to the log.
 */
#include "GameCore/Foundation/Events/GameEventListenerFloat.h"

#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

void GameEventListenerFloat::Describe(Engine::Type<GameEventListenerFloat>& type) {
    type.Field("Event", &GameEventListenerFloat::_event)
        .Field("multiplayer", &GameEventListenerFloat::_multiplayer)
        .Field("Responce", &GameEventListenerFloat::_responce)
        .Field("debug", &GameEventListenerFloat::_debug);
}

void GameEventListenerFloat::OnEventRaised(float value) {
    // A payload of 2 with a multiplier of 0.5 reaches the handlers as 1, while the line below logs
    // 2.
    _responce.Invoke(value * _multiplayer.Value());
    if (!_debug) return;
    using namespace DebugStringExtensions;
    Engine::Log::Info(a("OnEvent") + " " + asset(EventName()) + "\n" + Log(_responce, value));
}

}  // namespace GameCore
