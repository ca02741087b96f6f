#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Transforms/TransformObject.h"

namespace GameCore {

/// Raises its wired event a while after each start; starts never cancel one another.
class DelayAction : public Engine::Component {
public:
    static void Describe(Engine::Type<DelayAction>& type);

    /// `delay` seconds, or `delay` frames of this frame's length with `asDeltaTime`.
    void StartInvokeDelayedAction();
    void IvokeDealayAction();

    bool asDeltaTime = false;
    float delay = 0;
    WiredEvent action;
    bool debug = false;
};

/// An entity and the active state Active gives it; Deactive gives the opposite.
struct BoolEntity {
    static void Describe(Engine::Type<BoolEntity>& type);

    Engine::Ref<Engine::Entity> _object;
    bool _active = true;
};

class EntityActivatorDeactivator : public Engine::Component {
public:
    static void Describe(Engine::Type<EntityActivatorDeactivator>& type);

    void Active() { SetAll(true); }
    void Deactive() { SetAll(false); }

    std::vector<BoolEntity> _objects;
    WiredEventBool _onActive;
    WiredEventBool _onInverseActive;

private:
    void SetAll(bool asListed);
};

/// A marker base of the components that interact with others.
class Interractor : public TransformObject {
public:
    static void Describe(Engine::Type<Interractor>& type) { type.Base<TransformObject>(); }
};

}  // namespace GameCore
