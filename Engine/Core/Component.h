#pragma once
#include <string>

#include "Engine/Core/ComponentMemory.h"
#include "Engine/Core/Object.h"

namespace Engine {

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

private:
    friend class Entity;
    friend class Lifecycle;
    friend struct LifecycleAccess;
    bool _enabled = true;
    bool _woken = false;
    bool _live = false;
    bool _started = false;
    Entity* _entity = nullptr;
    int _listSlots[4] = {-1, -1, -1, -1};
};

}  // namespace Engine
