#pragma once
#include "Engine/Animals/Animal.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class AnimalWaypoint;

/// Walks an Animal (its own entity's unless `animal` is set) to a target transform in a straight
/// line. Within the stopping distance (the waypoint's, when the target is an AnimalWaypoint) it
/// stops and raises onArrived once; at a waypoint it then waits the waypoint's time and takes one
/// of its next waypoints as the new target.
class AnimalAIControl : public Component {
public:
    static void Describe(Type<AnimalAIControl>& type);

    void Woken() override;
    void Disabled() override;
    void EveryFrame() override;

    Transform* Target() const { return _target.Get(); }
    /// Null stops it where it is.
    void SetTarget(Transform* target);
    bool HasArrived() const { return _arrived; }
    Animal* GetAnimal() const { return _animal.Get(); }

private:
    float StopDistance() const;

    Ref<Animal> _animal;
    Ref<Transform> _target;
    float _stoppingDistance = 1;
    WiredEvent<Transform*> _onArrived;

    Ref<AnimalWaypoint> _waypoint;  // the target's, when it has one
    bool _arrived = false;
    bool _moving = false;
    float _waitLeft = 0;
};

}  // namespace Engine
