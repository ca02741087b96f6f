/*
 * Turns lifecycle callbacks into invocations of the wired events a component holds. The
 * single-event components mostly go through invokeAndLog, which runs the handlers and then has
 * logPoint write the line when debugging. OnEnableOnDisableWiredEvent calls logPoint itself, as it
 * has three events to invoke at each point, and ComponentSingleCallEvents logs nothing. No
 * callback here records that it ran, so a component that is enabled again invokes its handlers
 * again.
 */
#include "GameCore/Foundation/Events/LifecycleWiredEvents.h"

#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {
namespace {

using namespace DebugStringExtensions;

/// "OnAwake Entity", with the event's handlers when one is given; logged with the component.
void logPoint(const Engine::Component& component, const char* point, const WiredEvent* event) {
    std::string line = a(point) + " " + comp(component.GetEntity().Name());
    // A null event leaves out the handler list; only OnStartWiredEvent passes null.
    if (event) line += "\n" + Log(*event);
    Engine::Log::Info(line, component.Path());
}

void invokeAndLog(const Engine::Component& component, const char* point, const WiredEvent& event,
                  bool debug) {
    // The debug flag was copied when this was called, so a handler that changes the component's
    // own flag affects the next call, not this one.
    event.Invoke();
    if (debug) logPoint(component, point, &event);
}

}  // namespace

void OnAwakeWiredEvent::Describe(Engine::Type<OnAwakeWiredEvent>& type) {
    type.Field("OnAwake", &OnAwakeWiredEvent::_onAwake).Field("debug", &OnAwakeWiredEvent::_debug);
}

void OnAwakeWiredEvent::Woken() {
    invokeAndLog(*this, "OnAwake", _onAwake, _debug);
}

void OnStartWiredEvent::Describe(Engine::Type<OnStartWiredEvent>& type) {
    type.Field("OnStart", &OnStartWiredEvent::_onStart).Field("debug", &OnStartWiredEvent::_debug);
}

void OnStartWiredEvent::FirstFrame() {
    // Logging first puts this line ahead of anything the handlers log themselves.
    if (_debug) logPoint(*this, "OnStart", nullptr);
    _onStart.Invoke();
}

void OnEnableWiredEvent::Describe(Engine::Type<OnEnableWiredEvent>& type) {
    type.Field("onEnable", &OnEnableWiredEvent::_onEnable).Field("debug", &OnEnableWiredEvent::_debug);
}

void OnEnableWiredEvent::Enabled() {
    invokeAndLog(*this, "OnEnable", _onEnable, _debug);
}

void OnDisabeWiredEvent::Describe(Engine::Type<OnDisabeWiredEvent>& type) {
    type.Field("onDisable", &OnDisabeWiredEvent::_onDisable).Field("debug", &OnDisabeWiredEvent::_debug);
}

void OnDisabeWiredEvent::Disabled() {
    invokeAndLog(*this, "OnDisable", _onDisable, _debug);
}

void OnEnableOnDisableWiredEvent::Describe(Engine::Type<OnEnableOnDisableWiredEvent>& type) {
    type.Field("debug", &OnEnableOnDisableWiredEvent::_debug)
        .Field("onEnable", &OnEnableOnDisableWiredEvent::_onEnable)
        .Field("onDisable", &OnEnableOnDisableWiredEvent::_onDisable)
        .Field("_enalbedChanged", &OnEnableOnDisableWiredEvent::_enalbedChanged)
        .Field("_enalbedChangedInverse", &OnEnableOnDisableWiredEvent::_enalbedChangedInverse);
}

void OnEnableOnDisableWiredEvent::Enabled() {
    // The plain event comes first, then the flag, then its opposite, so handlers of _onEnable have
    // finished before either flag is sent.
    _onEnable.Invoke();
    _enalbedChanged.Invoke(true);
    _enalbedChangedInverse.Invoke(false);
    // Only the handlers of _onEnable are listed; those of the two flag events do not appear in the
    // log.
    if (_debug) logPoint(*this, "OnEnable", &_onEnable);
}

void OnEnableOnDisableWiredEvent::Disabled() {
    _onDisable.Invoke();
    // The values are the reverse of those in Enabled: false here and true to the inverse event, so
    // a target that needs the negated state can be wired to it directly.
    _enalbedChanged.Invoke(false);
    _enalbedChangedInverse.Invoke(true);
    if (_debug) logPoint(*this, "OnDisable", &_onDisable);
}

void OnStartOnAwakeActions::Describe(Engine::Type<OnStartOnAwakeActions>& type) {
    type.Field("OnAwake", &OnStartOnAwakeActions::_onAwake)
        .Field("OnStart", &OnStartOnAwakeActions::_onStart)
        .Field("debug", &OnStartOnAwakeActions::_debug);
}

// Both points of this component share the one _debug flag.
void OnStartOnAwakeActions::Woken() {
    invokeAndLog(*this, "OnAwake", _onAwake, _debug);
}

void OnStartOnAwakeActions::FirstFrame() {
    // Unlike OnStartWiredEvent, this logs after the handlers and lists them.
    invokeAndLog(*this, "OnStart", _onStart, _debug);
}

void ComponentSingleCallEvents::Describe(Engine::Type<ComponentSingleCallEvents>& type) {
    // The keys for the enable, disable and destroy events start with an underscore, while OnAwake
    // and OnStart do not.
    type.Field("invokeOnEnable", &ComponentSingleCallEvents::_invokeOnEnable)
        .Field("_OnEnable", &ComponentSingleCallEvents::_onEnable)
        .Field("invokeOnAwake", &ComponentSingleCallEvents::_invokeOnAwake)
        .Field("OnAwake", &ComponentSingleCallEvents::_onAwake)
        .Field("invokeOnStart", &ComponentSingleCallEvents::_invokeOnStart)
        .Field("OnStart", &ComponentSingleCallEvents::_onStart)
        .Field("invokeOnDisable", &ComponentSingleCallEvents::_invokeOnDisable)
        .Field("_OnDisable", &ComponentSingleCallEvents::_onDisable)
        .Field("invokeOnDestroy", &ComponentSingleCallEvents::_invokeOnDestroy)
        .Field("_OnDestroy", &ComponentSingleCallEvents::_onDestroy);
}

void ComponentSingleCallEvents::Enabled() {
    // The flag defaults to true, so the event is invoked unless the flag has been turned off.
    if (_invokeOnEnable) _onEnable.Invoke();
}

void ComponentSingleCallEvents::Woken() {
    if (_invokeOnAwake) _onAwake.Invoke();
}

void ComponentSingleCallEvents::FirstFrame() {
    if (_invokeOnStart) _onStart.Invoke();
}

void ComponentSingleCallEvents::Disabled() {
    if (_invokeOnDisable) _onDisable.Invoke();
}

void ComponentSingleCallEvents::Destroyed() {
    // This flag is separate from _invokeOnDisable, so turning one off leaves the other point
    // working.
    if (_invokeOnDestroy) _onDestroy.Invoke();
}

}  // namespace GameCore
