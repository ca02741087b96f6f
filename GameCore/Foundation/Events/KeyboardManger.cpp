/*
 * Polls the keys once a frame and turns presses into event raises and action calls, each list in
 * its stored order.
 */
#include "GameCore/Foundation/Events/KeyboardManger.h"

#include "Engine/Input/Input.h"

namespace GameCore {

void KeyboardManger::KeyEvent::Describe(Engine::Type<KeyEvent>& type) {
    type.Field("Event", &KeyEvent::Event).Field("key", &KeyEvent::key);
}

void KeyboardManger::KeyEvent::TriggerEvent() {
    // The reference is tested first, so an entry without an event does not poll its key.
    if (Event && Engine::Input::GetKeyDown(key)) Event->Raise();
}

void KeyboardManger::KeyAction::Describe(Engine::Type<KeyAction>& type) {
    type.Field("action", &KeyAction::action).Field("key", &KeyAction::key);
}

void KeyboardManger::KeyAction::TriggerEvent() {
    // The action is held by value, so there is no reference to test as in KeyEvent.
    if (Engine::Input::GetKeyDown(key)) action.Invoke();
}

void KeyboardManger::Describe(Engine::Type<KeyboardManger>& type) {
    type.Field("keyEvents", &KeyboardManger::_keyEvents).Field("keyActions", &KeyboardManger::_keyActions);
}

void KeyboardManger::EveryFrame() {
    for (size_t i = 0; i < _keyEvents.size(); ++i)
        _keyEvents[i].TriggerEvent();
    for (size_t i = 0; i < _keyActions.size(); ++i)
        _keyActions[i].TriggerEvent();
}

}  // namespace GameCore
