#pragma once
#include <functional>

#include <glm/vec3.hpp>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/Physics.h"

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

    /// Casts an unlimited ray against the default layers and routes to the entity of the collider
    /// hit, handing over the hit as well; false without a hit or without the part.
    template <class T>
    static bool RouteRaycast(const std::function<void(T*, const Engine::RaycastHit&)>& onHitedComponent,
                             glm::vec3 position, glm::vec3 direction) {
        return RouteHit<T>(onHitedComponent, position, direction, false);
    }

    /// The same, on the root entity of the hit collider's hierarchy.
    template <class T>
    static bool RouteRaycastInRoot(const std::function<void(T*, const Engine::RaycastHit&)>& onHitedComponent,
                                   glm::vec3 position, glm::vec3 direction) {
        return RouteHit<T>(onHitedComponent, position, direction, true);
    }

private:
    template <class T>
    static bool RouteHit(const std::function<void(T*, const Engine::RaycastHit&)>& onHitedComponent,
                         glm::vec3 position, glm::vec3 direction, bool inRoot) {
        const auto hit = Engine::Physics::Raycast(position, direction);
        if (!hit || !hit->entity) return false;
        Engine::Entity* owner = inRoot ? &hit->entity->Root() : hit->entity;
        return RouteComponent<T>(
            [&](T* found) {
                if (onHitedComponent) onHitedComponent(found, *hit);
            },
            owner);
    }
};
