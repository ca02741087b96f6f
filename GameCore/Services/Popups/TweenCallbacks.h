#pragma once
#include <functional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace GameCore {

/// A tween callback that raises one of `owner`'s events, or nothing once `owner` is gone: a tween
/// may outlive the component that started it, as its target is often another object.
template <class Owner>
std::function<void()> RaiseWhileAlive(Owner& owner, WiredEvent Owner::*event) {
    return [self = Engine::Ref<Owner>(&owner), event] {
        if (Owner* alive = self.Get()) (alive->*event).Invoke();
    };
}

}  // namespace GameCore
