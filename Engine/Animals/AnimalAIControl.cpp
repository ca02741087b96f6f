/*
 * Steers an Animal toward a target transform frame by frame, handing it a unit direction in world
 * space and leaving speed and motion to the animal. EveryFrame measures the distance on the ground
 * plane, then either heads for the point that Aim picks or deals with the arrival. Each journey
 * begins in SetTarget, which clears the arrival, the wait and the planned path together. A
 * waypoint's arrival leads back there with the next waypoint, and that makes a patrol.
 */
#include "Engine/Animals/AnimalAIControl.h"

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Time.h"

namespace Engine {

void AnimalAIControl::Describe(Type<AnimalAIControl>& type) {
    type.Field("animal", &AnimalAIControl::_animal)
        .Field("target", &AnimalAIControl::_target)
        .Field("stoppingDistance", &AnimalAIControl::_stoppingDistance)
        .Field("onArrived", &AnimalAIControl::_onArrived)
        .Field("agent", &AnimalAIControl::_agent)
        .Property("Target", &AnimalAIControl::Target, &AnimalAIControl::SetTarget)
        .Operation("SetTarget", &AnimalAIControl::SetTarget)
        .Property("HasArrived", &AnimalAIControl::HasArrived)
        .Property("enabled", &AnimalAIControl::IsEnabled, &AnimalAIControl::SetEnabled);
}

void AnimalAIControl::Woken() {
    if (!_animal) _animal = GetEntity().GetComponent<Animal>();
    if (!_agent) _agent = GetEntity().GetComponent<NavMeshAgent>();
    if (NavMeshAgent* agent = _agent.Get()) agent->SetEnabled(false);
    // Goes through SetTarget so that a target filled in as a field has its waypoint looked up too.
    SetTarget(_target.Get());
}

void AnimalAIControl::SetTarget(Transform* target) {
    _target = target;
    _waypoint = target ? target->GetEntity().GetComponent<AnimalWaypoint>() : nullptr;
    _arrived = false;
    _waitLeft = 0;
    _corners.clear();
    // Makes the next Aim plan at once instead of waiting out the interval.
    _replanIn = 0;
}

glm::vec3 AnimalAIControl::Aim(glm::vec3 target) {
    const NavMeshAgent* agent = _agent.Get();
    if (!agent || !NavMesh::HasData()) return target;
    const glm::vec3 here = GetTransform().Position();
    _replanIn -= Time::DeltaTime();
    if (_replanIn <= 0 || glm::distance(target, _plannedFor) > 1) {
        NavMeshPath path;
        _corners.clear();
        if (NavMesh::CalculatePath(here, target, agent->AreaMask(), path)) _corners = path.corners;
        _corner = _corners.size() > 1 ? 1 : 0;  // the first corner is where it stands
        _plannedFor = target;
        // Set also when no path was found, so a failed search is not repeated every frame; until
        // the next one the animal heads straight for the target.
        _replanIn = replanSeconds;
    }
    if (_corners.empty()) return target;
    auto flat = [](glm::vec3 v) { return glm::vec2(v.x, v.z); };
    // Height is left out, so a corner above or below the animal's origin still counts as reached.
    // The loop stops at the last corner.
    while (_corner + 1 < _corners.size() && glm::distance(flat(here), flat(_corners[_corner])) < 0.6f)
        ++_corner;
    // The last corner gives way to the target itself, which may have moved a little since the
    // plan. With three corners it heads for the second, then for the target.
    return _corner + 1 < _corners.size() ? _corners[_corner] : target;
}

float AnimalAIControl::StopDistance() const {
    return _waypoint ? _waypoint->StopDistance() : _stoppingDistance;
}

void AnimalAIControl::Disabled() {
    // The animal keeps to its last Move until told otherwise, so it is stopped here, but only if
    // this control set it going.
    if (Animal* animal = _animal.Get(); animal && _moving) animal->Move(glm::vec3(0), true);
    _moving = false;
}

void AnimalAIControl::EveryFrame() {
    Animal* animal = _animal.Get();
    if (!animal) return;
    Transform* target = _target.Get();
    if (!target) {
        if (_moving) animal->Move(glm::vec3(0), true);
        _moving = false;
        return;
    }
    glm::vec3 to = target->Position() - GetTransform().Position();
    to.y = 0;
    const float distance = glm::length(to);
    // A target that walked off is followed again; a waypoint is left only for its next one.
    if (_arrived && !_waypoint && distance > StopDistance() + 0.5f) _arrived = false;
    // It stops at the distance but sets off again only half a metre beyond it: with 1 m, a target
    // drifting between 1 and 1.5 m causes no starting and stopping.
    if (_arrived || distance <= StopDistance()) {
        if (!_arrived) {
            _arrived = true;
            _moving = false;
            animal->Move(glm::vec3(0), true);
            _waitLeft = _waypoint ? _waypoint->WaitTime() : 0;
            _onArrived.Invoke(target);
        }
        if (!_waypoint) return;
        _waitLeft -= Time::DeltaTime();
        if (_waitLeft > 0) return;
        // Without a live next waypoint it stays arrived and asks again each frame, so one added
        // later is still taken.
        if (AnimalWaypoint* next = _waypoint->NextWaypoint()) SetTarget(&next->GetTransform());
        return;
    }
    _moving = true;
    glm::vec3 way = Aim(target->Position()) - GetTransform().Position();
    way.y = 0;
    animal->Move(glm::length(way) > 1e-3f ? way / glm::length(way) : to / distance, true);
}

}  // namespace Engine
