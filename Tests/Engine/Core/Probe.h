#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Register.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Tests {

/// Records what happens to it in one shared journal, so tests can check the order of events.
std::vector<std::string>& Journal();

/// A component with one field of each kind and a few operations to wire.
class Probe : public Engine::Component {
public:
    static void Describe(Engine::Type<Probe>& type);

    void Woken() override { Note("Woken"); }
    void Enabled() override { Note("Enabled"); }
    void FirstFrame() override { Note("FirstFrame"); }
    void EveryFrame() override;
    void Disabled() override { Note("Disabled"); }
    void Destroyed() override { Note("Destroyed"); }

    void Add(int amount) { count += amount; }
    void Ping() { Note("Ping"); }
    void SetLabel(std::string text) { label = std::move(text); }
    void SetOther(Engine::Entity* entity) { other = entity; }
    void Fire() { onFire.Invoke(count); }
    void Note(const std::string& what);

    int count = 0;
    float speed = 1.5f;
    std::string label;
    std::vector<int> numbers;
    Engine::Ref<Engine::Entity> other;
    Engine::Ref<Probe> peer;
    Engine::Ref<Engine::Asset> asset;
    Engine::WiredEvent<int> onFire;
    /// What EveryFrame does, for tests that need a hook with side effects.
    std::function<void(Probe&)> onFrame;
};

/// An asset with a counter.
class Counter : public Engine::Asset {
public:
    static void Describe(Engine::Type<Counter>& type);
    void Increment() { ++value; }
    void Enabled() override { Journal().push_back("Counter Enabled " + Name()); }
    int value = 0;
    Engine::Ref<Counter> next;
};

void RegisterProbeTypes();

}  // namespace Tests
