#pragma once
#include <functional>

#include "Engine/Core/Entity.h"

/// Hands a component, or an interface a component implements, of an entity to a callback, so a
/// caller acts only on entities that carry that part.
class Router {
public:
    /// Looks on the owner itself; calls the action and returns true when found.
    template <class T>
    static bool RouteComponent(const std::function<void(T*)>& action, Engine::Entity* owner) {
        T* found = owner ? owner->GetComponent<T>() : nullptr;
        if (!found) return false;
        if (action) action(found);
        return true;
    }
};
