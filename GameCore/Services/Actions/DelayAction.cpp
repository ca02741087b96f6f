/*
 * Raises a wired event after a delay, and switches a list of entities to their listed or opposite
 * states. StartInvokeDelayedAction only schedules; IvokeDealayAction raises the event and can also
 * be wired directly, which skips the wait. Active and Deactive share SetAll, which raises its two
 * events after the entities have been switched.
 */
#include "GameCore/Services/Actions/DelayAction.h"

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Time.h"
#include "GameCore/Foundation/Debug/DebugStringExtensions.h"
#include "GameCore/Foundation/Utilities/StringExtensions.h"

namespace GameCore {

void DelayAction::Describe(Engine::Type<DelayAction>& type) {
    type.Field("asDeltaTime", &DelayAction::asDeltaTime)
        .Field("delay", &DelayAction::delay)
        .Field("action", &DelayAction::action)
        .Field("debug", &DelayAction::debug)
        .Operation("StartInvokeDelayedAction", &DelayAction::StartInvokeDelayedAction)
        .Operation("IvokeDealayAction", &DelayAction::IvokeDealayAction);
}

void DelayAction::StartInvokeDelayedAction() {
    // The frame length is sampled once, at the start: a delay of 3 in a frame of 0.02 s waits 0.06
    // s, whatever later frames take.
    const float seconds = asDeltaTime ? delay * Engine::Time::DeltaTime() : delay;
    // The method is named by text, so renaming it means changing this string too.
    Invoke("IvokeDealayAction", seconds);
    if (debug)
        Engine::Log::Info(StringExtensions::black("OnInvoke") + "\n" + DebugStringExtensions::Log(action),
                          Path());
}

void DelayAction::IvokeDealayAction() {
    action.Invoke();
    if (debug)
        Engine::Log::Info(StringExtensions::black("DelayAction") + "\n" + DebugStringExtensions::Log(action),
                          Path());
}

void BoolEntity::Describe(Engine::Type<BoolEntity>& type) {
    type.Field("_object", &BoolEntity::_object).Field("_active", &BoolEntity::_active);
}

void EntityActivatorDeactivator::Describe(Engine::Type<EntityActivatorDeactivator>& type) {
    type.Field("_objects", &EntityActivatorDeactivator::_objects)
        .Field("_onActive", &EntityActivatorDeactivator::_onActive)
        .Field("_onInverseActive", &EntityActivatorDeactivator::_onInverseActive)
        .Operation("Active", &EntityActivatorDeactivator::Active)
        .Operation("Deactive", &EntityActivatorDeactivator::Deactive);
}

void EntityActivatorDeactivator::SetAll(bool asListed) {
    // With entities listed as true and false, Active sets true and false, and Deactive sets false
    // and true.
    for (size_t i = 0; i < _objects.size(); ++i)
        _objects[i]._object->SetActive(asListed ? _objects[i]._active : !_objects[i]._active);
    _onActive.Invoke(asListed);
    _onInverseActive.Invoke(!asListed);
}

}  // namespace GameCore
