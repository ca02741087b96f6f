/*
 * Turns a change of a bool variable into a call of the wired action. Enabling subscribes OnInvoke
 * to the variable's callback and disabling takes it off, while the wiring can also call OnInvoke
 * directly with a value of its own.
 */
#include "GameCore/Foundation/Events/VariableChangedEvents.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

void OnBoolVariableChanged::Describe(Engine::Type<OnBoolVariableChanged>& type) {
    type.Field("variable", &OnBoolVariableChanged::_variable)
        .Field("action", &OnBoolVariableChanged::_action)
        .Field("updateOnEnable", &OnBoolVariableChanged::_updateOnEnable)
        .Field("Inverse", &OnBoolVariableChanged::_inverse)
        .Field("debug", &OnBoolVariableChanged::_debug)
        .Operation("OnInvoke", &OnBoolVariableChanged::OnInvoke);
}

void OnBoolVariableChanged::Enabled() {
    _variable->OnValueChanged.Add(this, &OnBoolVariableChanged::OnInvoke);
    // Goes through the same path as a later write, so inversion and logging apply here too.
    if (_updateOnEnable) OnInvoke(_variable->Value());
}

void OnBoolVariableChanged::Disabled() {
    if (_variable) _variable->OnValueChanged.Remove(this, &OnBoolVariableChanged::OnInvoke);
}

void OnBoolVariableChanged::OnInvoke(bool value) {
    if (_debug) {
        const std::string name = _variable ? _variable->Name() : std::string();
        Engine::Log::Info(Engine::Format("OnBoolVariable {0} \nValue Changed to {1}\n on Entity {2}", name,
                                         value, GetEntity().Name()),
                          Path());
        Engine::Log::Info(Engine::Format("Inverse is {0}", _inverse));
        Engine::Log::Info(DebugStringExtensions::Log(_action, value));
    }
    // Unequal bools give true: with _inverse set, true arrives as false and false as true; with it
    // clear, the value passes unchanged.
    _action.Invoke(value != _inverse);
}

}  // namespace GameCore
