#pragma once
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Animals/Animal.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMeshAgent.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class AnimalWaypoint;

/// Walks an Animal (its own entity's unless `animal` is set) to a target transform: along the
/// corners of a navigation path when a NavMeshAgent is on the entity and a mesh is baked (the
/// agent's areas; the agent itself is switched off, since the animal's body moves the entity),
/// else, or where no path is found, in a straight line. Within the stopping distance (the waypoint's, when
/// the target is an AnimalWaypoint) it stops and raises onArrived once; at a waypoint it then waits the
/// waypoint's time and takes one of its next waypoints as the new target.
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
    /// Where to head for now: the next corner of the path, or the target itself.
    glm::vec3 Aim(glm::vec3 target);

    /// Paths are found again this often, and whenever the target moved a metre.
    static constexpr float replanSeconds = 0.5f;

    Ref<Animal> _animal;
    Ref<Transform> _target;
    float _stoppingDistance = 1;
    WiredEvent<Transform*> _onArrived;

    Ref<NavMeshAgent> _agent;

    Ref<AnimalWaypoint> _waypoint;  // the target's, when it has one
    std::vector<glm::vec3> _corners;
    size_t _corner = 0;
    glm::vec3 _plannedFor{0};
    float _replanIn = 0;
    bool _arrived = false;
    bool _moving = false;
    float _waitLeft = 0;
};

}  // namespace Engine
