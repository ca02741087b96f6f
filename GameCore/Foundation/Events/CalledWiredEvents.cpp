/*
 * Raises authored wired events when an operation or Paused is called. The events run first and any
 * debug text is built afterwards, so it shows the names and wires as the handlers left them.
 */
#include "GameCore/Foundation/Events/CalledWiredEvents.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

using namespace DebugStringExtensions;

void WiredEventRaiser::Describe(Engine::Type<WiredEventRaiser>& type) {
    type.Field("_onEvent", &WiredEventRaiser::_onEvent)
        .Field("_debug", &WiredEventRaiser::_debug)
        .Operation("Invoke", &WiredEventRaiser::Invoke);
}

void WiredEventRaiser::Invoke() {
    _onEvent.Invoke();
    if (_debug) {
        // Log(_onEvent) lists only the wires bound in data; listeners added by code have run too
        // but do not appear.
        Engine::Log::Info(a("OnEvent") + " " + comp(GetEntity().Name()) + "\n" + Log(_onEvent), Path());
    }
}

void TestAction::Describe(Engine::Type<TestAction>& type) {
    type.Field("action", &TestAction::_action).Operation("Invoke", &TestAction::Invoke);
}

void OnClickWiredEvent::Describe(Engine::Type<OnClickWiredEvent>& type) {
    type.Field("_onClick", &OnClickWiredEvent::_onClick)
        .Field("_onClickWithEntity", &OnClickWiredEvent::_onClickWithEntity)
        .Operation("OnPointerClick", &OnClickWiredEvent::OnPointerClick);
}

// One click raises both events in a fixed order: handlers of the plain event finish before those
// that receive the entity start.
void OnClickWiredEvent::OnPointerClick() {
    _onClick.Invoke();
    _onClickWithEntity.Invoke(&GetEntity());
}

void OnApplicationPauseWiredEvent::Describe(Engine::Type<OnApplicationPauseWiredEvent>& type) {
    type.Field("onApplicationPause", &OnApplicationPauseWiredEvent::_onApplicationPause)
        .Field("debug", &OnApplicationPauseWiredEvent::_debug)
        .Field("log", &OnApplicationPauseWiredEvent::_log);
}

// Handlers get the flag for both pausing and resuming, whether or not debug is on.
void OnApplicationPauseWiredEvent::Paused(bool paused) {
    _onApplicationPause.Invoke(paused);
    if (!_debug) return;
    // The text is appended and not cleared here, so with debug on the second call logs the first
    // call's text again, followed by its own. Text loaded into the log field comes before both.
    _log += a("OnApplicationPause") + " " + GetEntity().Name() + "\n";
    _log += Log(_onApplicationPause) + "\n";
    Engine::Log::Info(_log);
}

}  // namespace GameCore
