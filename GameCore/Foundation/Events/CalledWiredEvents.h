#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/PointerEvents.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// Invokes its event when wiring calls Invoke; with `_debug` it then logs the handlers.
class WiredEventRaiser : public Engine::Component {
public:
    static void Describe(Engine::Type<WiredEventRaiser>& type);
    void Invoke();

private:
    WiredEvent _onEvent;
    bool _debug = false;
};

/// Invokes its action when wiring calls Invoke.
class TestAction : public Engine::Component {
public:
    static void Describe(Engine::Type<TestAction>& type);
    void Invoke() { _action.Invoke(); }

private:
    WiredEvent _action;
};

/// Answers a click on its interface element: the plain event, then the one that passes the entity.
class OnClickWiredEvent : public Engine::Component, public Engine::IPointerClick {
public:
    static void Describe(Engine::Type<OnClickWiredEvent>& type);
    void OnPointerClick();
    /// A click on the interface element of this entity.
    void PointerClick(Engine::PointerEventData&) override { OnPointerClick(); }

private:
    WiredEvent _onClick;
    WiredEventEntity _onClickWithEntity;
};

/// Passes on the application's pause (true) and resume (false). With `debug` each line repeats
/// every earlier line of this component, as `log` only grows.
class OnApplicationPauseWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnApplicationPauseWiredEvent>& type);
    void Paused(bool paused) override;

private:
    WiredEventBool _onApplicationPause;
    bool _debug = false;
    std::string _log;
};

}  // namespace GameCore
