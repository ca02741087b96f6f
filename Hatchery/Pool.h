#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace Hatchery {

/// What the pool tells an instance as it goes out and comes back.
class IPoolable {
public:
    virtual ~IPoolable() = default;
    virtual void OnSpawn() = 0;
    virtual void OnDespawn() = 0;
    virtual Engine::Entity* entity() = 0;
};

/// The pool's default part of an instance. It also speaks when it wakes and when it is disabled, so a
/// first spawn raises `_onSpawn` twice and every despawn raises `_onDespawn` twice.
class Poolable : public Engine::Component, public IPoolable {
public:
    static void Describe(Engine::Type<Poolable>& type);

    void Woken() override { _onSpawn.Invoke(); }
    void Disabled() override { _onDespawn.Invoke(); }
    void OnSpawn() override { _onSpawn.Invoke(); }
    void OnDespawn() override { _onDespawn.Invoke(); }
    Engine::Entity* entity() override { return &GetEntity(); }

    GameCore::WiredEvent _onSpawn;
    GameCore::WiredEvent _onDespawn;
};

/// Copies of templates kept for reuse, shared by every spawner of the run: a returned copy waits,
/// inactive, for the next spawn of its template, first in, first out.
class Pool {
public:
    /// A waiting copy placed in the world (its parent unchanged), else a new one; null without a
    /// template.
    static Engine::Entity* Spawn(Engine::Entity* templateEntity, Engine::Vector3 position,
                                 Engine::Quaternion rotation, Engine::Entity* parent);
    /// A new copy under `parent`, placed before it wakes; known to the pool but in no queue.
    static IPoolable* Extend(Engine::Entity& templateEntity, Engine::Vector3 position,
                             Engine::Quaternion rotation, Engine::Entity* parent);
    /// Queues a copy of the pool and deactivates it; any other entity is only deactivated, with a
    /// warning. A copy that waits already is left as it is.
    static void Despawn(Engine::Entity* clone);
    static void Enable(Engine::Entity* entity) { Engine::Ref<Engine::Entity>(entity)->SetActive(true); }
    static void Disable(Engine::Entity* entity) { Engine::Ref<Engine::Entity>(entity)->SetActive(false); }
    /// Forgets every copy: later despawns of them only deactivate.
    static void OnDestroy();

    /// Live copies waiting for a template.
    static size_t Waiting(const Engine::Entity& templateEntity);
};

}  // namespace Hatchery
