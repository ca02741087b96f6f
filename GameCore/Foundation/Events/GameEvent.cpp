/*
 * Answers a payload-free raise by invoking the response, with the debug line built only once the
 * handlers have returned.
 */
#include "GameCore/Foundation/Events/GameEvent.h"

#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

void GameEventListener::Describe(Engine::Type<GameEventListener>& type) {
    // These keys carry a leading underscore, unlike Event, Responce and debug in the base
    // description.
    type.Field("_event", &GameEventListener::_event)
        .Field("_responce", &GameEventListener::_responce)
        .Field("_debug", &GameEventListener::_debug);
}

void GameEventListener::OnEventRaised() {
    _responce.Invoke();
    if (!_debug) return;
    using namespace DebugStringExtensions;
    Engine::Log::Info(a("OnEvent") + " " + asset(EventName()) + " " + a("Raised") + "\n" + Log(_responce));
}

}  // namespace GameCore
