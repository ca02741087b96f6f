#pragma once
#include <new>
#include <string>
#include <string_view>

#include "Engine/Core/ComponentMemory.h"
#include "Engine/Core/Object.h"
#include "Engine/Flow/Routine.h"

namespace Engine {

class Collider;
class Collision;
class Entity;
class Transform;

/// A piece of behaviour on an entity. The engine calls the hooks below; a component joins the
/// per-frame lists only for the hooks its type overrides.
class Component : public Object {
public:
    Component() = default;
    /// A copy belongs to no entity yet and has not woken; it keeps the enabled flag.
    Component(const Component& other) : Object(other), _enabled(other._enabled) {}
    Component& operator=(const Component&) = delete;

    static void* operator new(size_t size) { return ComponentMemory::Allocate(size); }
    static void operator delete(void* memory, size_t size) noexcept {
        ComponentMemory::Release(memory, size);
    }
    // Components that ask for more than 8-byte alignment come from the plain heap.
    static void* operator new(size_t size, std::align_val_t alignment) {
        return ::operator new(size, alignment);
    }
    static void operator delete(void* memory, size_t, std::align_val_t alignment) noexcept {
        ::operator delete(memory, alignment);
    }

    Entity& GetEntity() const { return *_entity; }
    const std::string& Name() const override;
    void SetName(std::string name) override;
    Transform& GetTransform() const;

    bool IsEnabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an entity that is active in the hierarchy, and its Enabled hook has run.
    bool IsActiveAndEnabled() const { return _live; }

    /// The entity's path and this component's type, for log lines.
    std::string Path() const;

    /// Runs the routine's first step now and the rest over the coming frames, until it ends, is
    /// stopped, or this component's entity is deactivated or this component destroyed. On an inactive
    /// entity it logs an error and does nothing.
    RoutineHandle StartRoutine(Routine routine);
    /// Safe from inside any routine, the stopped one included.
    void StopRoutine(RoutineHandle routine);
    void StopAllRoutines();

    /// Calls a described operation without arguments after `delaySeconds` of scaled time. These calls
    /// go on while the entity is inactive and end with this component. An unknown name is logged.
    void Invoke(std::string_view operation, float delaySeconds);
    /// As Invoke, then every `rateSeconds` (which must be positive).
    void InvokeRepeating(std::string_view operation, float delaySeconds, float rateSeconds);
    void CancelInvoke();
    void CancelInvoke(std::string_view operation);
    bool IsInvoking(std::string_view operation) const;

    // Life-cycle hooks, in the order the engine calls them.
    virtual void Validated() {}
    virtual void Woken() {}
    virtual void Enabled() {}
    virtual void FirstFrame() {}
    virtual void PhysicsStep() {}
    virtual void EveryFrame() {}
    virtual void LateFrame() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}
    virtual void Paused(bool /*paused*/) {}
    virtual void Quitting() {}

    // Physics hooks, after a physics step, on every live component of the entities of both colliders
    // and of their bodies' entities; see Engine/Physics/PhysicsWorld.h.
    virtual void TriggerEnter(Collider& /*other*/) {}
    virtual void TriggerStay(Collider& /*other*/) {}
    virtual void TriggerExit(Collider& /*other*/) {}
    virtual void CollisionEnter(const Collision& /*collision*/) {}
    virtual void CollisionStay(const Collision& /*collision*/) {}
    virtual void CollisionExit(const Collision& /*collision*/) {}

private:
    friend class Entity;
    friend class Lifecycle;
    friend struct LifecycleAccess;
    friend class RoutineScheduler;
    // Packed so that a small component's own fields still share the first cache line.
    bool _enabled : 1 = true;
    bool _woken : 1 = false;
    bool _live : 1 = false;
    bool _started : 1 = false;
    uint32_t _routineCount = 0;  // lets deactivation skip the routine list for most components
    Entity* _entity = nullptr;
};

}  // namespace Engine
