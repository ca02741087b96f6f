#include "Engine/Animals/AnimalAIControl.h"

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalWaypoint.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Transform.h"
#include "Engine/Runtime/Time.h"

namespace Engine {

void AnimalAIControl::Describe(Type<AnimalAIControl>& type) {
    type.Field("animal", &AnimalAIControl::_animal)
        .Field("target", &AnimalAIControl::_target)
        .Field("stoppingDistance", &AnimalAIControl::_stoppingDistance)
        .Field("onArrived", &AnimalAIControl::_onArrived)
        .Property("Target", &AnimalAIControl::Target, &AnimalAIControl::SetTarget)
        .Operation("SetTarget", &AnimalAIControl::SetTarget)
        .Property("HasArrived", &AnimalAIControl::HasArrived)
        .Property("enabled", &AnimalAIControl::IsEnabled, &AnimalAIControl::SetEnabled);
}

void AnimalAIControl::Woken() {
    if (!_animal) _animal = GetEntity().GetComponent<Animal>();
    SetTarget(_target.Get());
}

void AnimalAIControl::SetTarget(Transform* target) {
    _target = target;
    _waypoint = target ? target->GetEntity().GetComponent<AnimalWaypoint>() : nullptr;
    _arrived = false;
    _waitLeft = 0;
}

float AnimalAIControl::StopDistance() const {
    return _waypoint ? _waypoint->StopDistance() : _stoppingDistance;
}

void AnimalAIControl::Disabled() {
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
        if (AnimalWaypoint* next = _waypoint->NextWaypoint()) SetTarget(&next->GetTransform());
        return;
    }
    _moving = true;
    animal->Move(to / distance, true);
}

}  // namespace Engine
