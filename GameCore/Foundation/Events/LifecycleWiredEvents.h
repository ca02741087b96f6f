#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

// Components that invoke wired events at points of their entity's life. With `debug` they log the
// point, the entity and the handlers bound in data (OnStart logs before its handlers run, the others
// after).

class OnAwakeWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnAwakeWiredEvent>& type);
    void Woken() override;

private:
    WiredEvent _onAwake;
    bool _debug = false;
};

class OnStartWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnStartWiredEvent>& type);
    void FirstFrame() override;

private:
    WiredEvent _onStart;
    bool _debug = false;
};

class OnEnableWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnEnableWiredEvent>& type);
    void Enabled() override;

private:
    WiredEvent _onEnable;
    bool _debug = false;
};

class OnDisabeWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnDisabeWiredEvent>& type);
    void Disabled() override;

private:
    WiredEvent _onDisable;
    bool _debug = false;
};

/// Also says the enabled state as a flag, and its opposite.
class OnEnableOnDisableWiredEvent : public Engine::Component {
public:
    static void Describe(Engine::Type<OnEnableOnDisableWiredEvent>& type);
    void Enabled() override;
    void Disabled() override;

private:
    bool _debug = false;
    WiredEvent _onEnable;
    WiredEvent _onDisable;
    WiredEventBool _enalbedChanged;
    WiredEventBool _enalbedChangedInverse;
};

class OnStartOnAwakeActions : public Engine::Component {
public:
    static void Describe(Engine::Type<OnStartOnAwakeActions>& type);
    void Woken() override;
    void FirstFrame() override;

private:
    WiredEvent _onAwake;
    WiredEvent _onStart;
    bool _debug = false;
};

/// Each point's event fires at every occurrence of the point while its flag is set.
class ComponentSingleCallEvents : public Engine::Component {
public:
    static void Describe(Engine::Type<ComponentSingleCallEvents>& type);
    void Enabled() override;
    void Woken() override;
    void FirstFrame() override;
    void Disabled() override;
    void Destroyed() override;

private:
    bool _invokeOnEnable = true;
    WiredEvent _onEnable;
    bool _invokeOnAwake = true;
    WiredEvent _onAwake;
    bool _invokeOnStart = true;
    WiredEvent _onStart;
    bool _invokeOnDisable = true;
    WiredEvent _onDisable;
    bool _invokeOnDestroy = true;
    WiredEvent _onDestroy;
};

}  // namespace GameCore
