#pragma once
#include <algorithm>
#include <stdexcept>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/ListenerList.h"

// Bases for an event pair whose payload is an engine object and whose listener is a plain object
// embedded in a component. A concrete pair derives all three: the event asset owns the list, the
// listener object names the event and the response, the component holds the listener object.

namespace GameCore {

template <class TObject, class TEventListener>
class AGameEventListenerEngineOject;

/// An event asset that hands an engine object to its listeners. It keeps the components that hold the
/// listeners, never the embedded objects themselves, so a destroyed holder is simply passed over.
template <class TObject, class TEventListener>
class AGameEventEngineObject : public Engine::Asset {
public:
    using Holder = Engine::Ref<AGameEventListenerEngineOject<TObject, TEventListener>>;

    template <class T>
    static void Describe(Engine::Type<T>& type) {
        type.Field("testArg", &AGameEventEngineObject::_testArg)
            .Operation("Raise", &AGameEventEngineObject::Raise)
            .Operation("TestRaise", &AGameEventEngineObject::TestRaise);
    }

    /// The holders of the registered listeners, in the order they registered.
    virtual const std::vector<Holder>& eventListeners() const = 0;
    virtual void eventListeners(std::vector<Holder> listeners) = 0;

    /// Adds the listener unless it is there already; a null listener is ignored.
    virtual void RegisterListener(TEventListener* listener) {
        if (!listener) return;
        const Holder holder = listener->Holder();
        std::vector<Holder> listeners = eventListeners();
        if (std::find(listeners.begin(), listeners.end(), holder) != listeners.end()) return;
        listeners.push_back(holder);
        eventListeners(std::move(listeners));
    }
    virtual void UnRegisterListener(TEventListener* listener) {
        if (!listener) return;
        std::vector<Holder> listeners = eventListeners();
        std::erase(listeners, listener->Holder());
        eventListeners(std::move(listeners));
    }

    /// As a GameEvent's raise: the last registered answers first, each at most once.
    void Raise(TObject* obj) {
        RaiseEach<AGameEventListenerEngineOject<TObject, TEventListener>>(
            [this]() -> const std::vector<Holder>& { return eventListeners(); },
            [obj](auto& holder) { holder.listener().OnEventRaised(obj); });
    }
    /// Raises with the authored test argument.
    void TestRaise() { Raise(_testArg.Get()); }

private:
    Engine::Ref<TObject> _testArg;
};

/// The listener object that a component embeds: it answers a raise through its response.
template <class TObject, class TEventListener>
class AEventListenerEngineObject {
public:
    using EventAsset = AGameEventEngineObject<TObject, TEventListener>;
    using HolderComponent = AGameEventListenerEngineOject<TObject, TEventListener>;

    virtual ~AEventListenerEngineObject() = default;

    /// The event it answers, or null.
    virtual EventAsset* Event() const = 0;
    virtual const Engine::WiredEvent<TObject*>& Responce() const = 0;

    void OnEventRaised(TObject* obj) { Responce().Invoke(obj); }

    /// Registers with the event when there is one; says whether there is.
    bool OnEnable() {
        EventAsset* event = Event();
        if (event) event->RegisterListener(dynamic_cast<TEventListener*>(this));
        return event != nullptr;
    }
    bool OnDisable() {
        EventAsset* event = Event();
        if (event) event->UnRegisterListener(dynamic_cast<TEventListener*>(this));
        return event != nullptr;
    }

    /// The component this object lives in; set by that component before it registers.
    Engine::Ref<HolderComponent> Holder() const {
        if (!_holder) throw std::logic_error("a listener object registers only through its component");
        return _holder;
    }

private:
    friend HolderComponent;

    Engine::Ref<HolderComponent> _holder;
};

/// A component that holds a listener object and passes its enabling and disabling on to it.
template <class TObject, class TEventListener>
class AGameEventListenerEngineOject : public Engine::Component {
public:
    virtual AEventListenerEngineObject<TObject, TEventListener>& listener() = 0;

    void Enabled() override {
        Bind();
        if (!listener().OnEnable()) Engine::Log::Error("Event not set On listener", Path());
    }
    void Disabled() override {
        Bind();
        if (!listener().OnDisable()) Engine::Log::Error("Event not set On listener", Path());
    }

private:
    // Again at each call: a copy of a component carries the handle of the one it was made from.
    void Bind() { listener()._holder = this; }
};

}  // namespace GameCore
