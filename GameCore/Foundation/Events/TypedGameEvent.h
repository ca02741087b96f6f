#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Debug/ValueText.h"
#include "GameCore/Foundation/Events/ListenerList.h"

namespace GameCore {

template <class... Args>
class TypedGameEventListener;

/// A shared asset through which one part of the game says that something happened: Raise hands the
/// payload to every listener component that is enabled now, the last enabled first.
template <class... Args>
class TypedGameEvent : public Engine::Asset {
public:
    using Listener = TypedGameEventListener<Args...>;

    template <class T>
    static void Describe(Engine::Type<T>& type) {
        type.Operation("Raise", &TypedGameEvent::Raise);
    }

    void Raise(Args... args) {
        _listeners.Raise([&](Listener& listener) { listener.OnEventRaised(args...); });
    }
    virtual void RegisterListener(Listener* listener) { _listeners.Add(listener); }
    virtual void UnRegisterListener(Listener* listener) { _listeners.Remove(listener); }
    /// The listeners enabled now, in the order they registered.
    const std::vector<Engine::Ref<Listener>>& eventListeners() const { return _listeners.Items(); }

private:
    ListenerList<Listener> _listeners;
};

namespace Detail {
/// "OnEvent [Name]", each payload in cyan, "Raised On" and the listener's entity.
std::string RaisedOnLine(const std::string& eventName, const std::vector<std::string>& payloads,
                         const std::string& entityName);
}  // namespace Detail

/// Answers an event asset through its response while the component is enabled; with `debug` it logs
/// each raise before answering. Listeners that answer otherwise override OnEventRaised.
template <class... Args>
class TypedGameEventListener : public Engine::Component {
public:
    using EventAsset = TypedGameEvent<Args...>;
    using Response = Engine::WiredEvent<Args...>;

    template <class T>
    static void Describe(Engine::Type<T>& type) {
        type.Field("Event", &TypedGameEventListener::_event)
            .Field("Responce", &TypedGameEventListener::_responce)
            .Field("debug", &TypedGameEventListener::_debug);
    }

    // A listener without an event has nothing to subscribe to.
    void Enabled() override {
        if (_event) _event->RegisterListener(this);
    }
    void Disabled() override {
        if (_event) _event->UnRegisterListener(this);
    }

    /// Answers one raise; called by the event asset.
    virtual void OnEventRaised(Args... args) {
        if (_debug)
            Engine::Log::Info(Detail::RaisedOnLine(EventName(), {PayloadText(args)...}, GetEntity().Name()),
                              Path());
        _responce.Invoke(args...);
    }

    EventAsset* Event() const { return _event.Get(); }

protected:
    std::string EventName() const { return _event ? _event->Name() : std::string(); }

    Engine::Ref<EventAsset> _event;
    Response _responce;
    bool _debug = false;
};

}  // namespace GameCore
