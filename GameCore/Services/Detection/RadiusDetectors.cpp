/*
 * Detects entities near a component's own entity, either through a physics sphere or by measuring
 * distances, and reports them to listeners. DistanceTrigger keeps an inside-or-outside flag for
 * each target and raises an event only when a check flips it. DistanceTriggerRadiusDetector
 * forwards those events as entities, so that path and the sphere-based one can be used through the
 * same interface. CollisionDetector and DistanceAction stand apart: the first passes on
 * collisions, the second reports nearness every frame and remembers nothing.
 */
#include "GameCore/Services/Detection/RadiusDetectors.h"

#include <stdexcept>

#include "Engine/Physics/Physics.h"
#include "Engine/Values/Math.h"

namespace GameCore {

void ColliderRadiusDetector::Describe(Engine::Type<ColliderRadiusDetector>& type) {
    type.Field("_collider", &ColliderRadiusDetector::_collider)
        .Field("_onEnterRadius", &ColliderRadiusDetector::_onEnterRadius)
        .Field("_onExitRadius", &ColliderRadiusDetector::_onExitRadius)
        .Property("Radius", &ColliderRadiusDetector::Radius, &ColliderRadiusDetector::SetRadius);
}

// Only the radius getter and setter lead here. Adding a handler does not make the sphere, so a
// detector whose radius was never read or set, and which has no collider wired, stays silent.
Engine::SphereCollider& ColliderRadiusDetector::Sphere() {
    if (!_collider) {
        Engine::SphereCollider& sphere = Engine::Physics::AddSphereTrigger(
            GetEntity(), 0.5f, Engine::Vector3(0), "ColliderRadiusDetector");
        sphere.GetEntity().SetLayer(Engine::Physics::IgnoreRaycastLayer);
        _collider = &sphere;
    }
    return *_collider;
}

IRadiusDetector::HandlerId ColliderRadiusDetector::AddOnEnterRadius(Engine::Object* owner, Handler handler) {
    return _onEnterRadius.AddListener(owner, std::move(handler));
}

IRadiusDetector::HandlerId ColliderRadiusDetector::AddOnExitRadius(Engine::Object* owner, Handler handler) {
    return _onExitRadius.AddListener(owner, std::move(handler));
}

void ColliderRadiusDetector::TriggerEnter(Engine::Collider& other) {
    if (_collider) _onEnterRadius.Invoke(&other.GetEntity());
}

void ColliderRadiusDetector::TriggerExit(Engine::Collider& other) {
    if (_collider) _onExitRadius.Invoke(&other.GetEntity());
}

void DistanceTrigger::Describe(Engine::Type<DistanceTrigger>& type) {
    type.Field("_distance", &DistanceTrigger::_distance)
        .Field("_sqrDistance", &DistanceTrigger::_sqrDistance)
        .Field("_targets", &DistanceTrigger::_targets)
        .Property("Distance", &DistanceTrigger::Distance)
        .Operation("SetNewDistance", &DistanceTrigger::SetNewDistance)
        .Operation("OnAddTarget", &DistanceTrigger::OnAddTarget)
        .Operation("OnRemoveTarget", &DistanceTrigger::OnRemoveTarget);
}

void DistanceTrigger::Enabled() {
    ::FixedTickebleManager* manager = FixedTickebleManager();
    // Checked before any listener is added, so a failed enable leaves no subscription behind.
    if (!manager) throw std::logic_error("a DistanceTrigger needs a FixedTickebleManager in the scene");
    _targets->OnAddComplete().AddListener(this, &DistanceTrigger::OnAddTarget);
    _targets->OnRemoveComplete().AddListener(this, &DistanceTrigger::OnRemoveTarget);
    // Those already in the set are checked from the first step, starting outside unless they were
    // inside when the trigger was last disabled; those that left the set meanwhile are forgotten.
    std::unordered_map<uint32_t, bool> members;
    for (Engine::Transform* target : _targets->ToArray()) {
        if (!target) continue;
        auto known = _triggered.find(target->InstanceId());
        // If the old flags were 7: inside and 9: inside, and the set now holds 7 and 12, the new
        // ones are 7: inside and 12: outside. Should 7 have moved away while the trigger was
        // disabled, the first check raises its exit.
        members[target->InstanceId()] = known != _triggered.end() && known->second;
    }
    _triggered = std::move(members);
    // The flags and the list to check are both rebuilt before the manager can start ticking this
    // trigger.
    CopyTargets();
    manager->Add(this);
}

void DistanceTrigger::Disabled() {
    // Get is tested for null because the set may be gone by now, and so may the manager below. The
    // flags in _triggered are kept on purpose for the next Enabled to carry over.
    if (TransformRuntimeSet* targets = _targets.Get()) {
        targets->OnAddComplete().RemoveListener(this, &DistanceTrigger::OnAddTarget);
        targets->OnRemoveComplete().RemoveListener(this, &DistanceTrigger::OnRemoveTarget);
    }
    if (::FixedTickebleManager* manager = FixedTickebleManager()) manager->Remove(this);
}

void DistanceTrigger::SetNewDistance(float newDistance) {
    _distance = newDistance;
    // The checks compare squares, so both values must change together. No event is raised here; a
    // target that the new distance puts on the other side is reported at its next check.
    _sqrDistance = newDistance * newDistance;
}

void DistanceTrigger::CopyTargets() {
    _targetsFromCheck.clear();
    for (Engine::Transform* target : _targets->ToArray())
        _targetsFromCheck.emplace_back(target);
}

void DistanceTrigger::OnAddTarget(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> added(target);
    // try_emplace leaves an existing entry alone, so adding a known target again neither resets
    // its flag nor rebuilds the list.
    if (!added || !_triggered.try_emplace(added->InstanceId(), false).second) return;
    CopyTargets();
}

void DistanceTrigger::OnRemoveTarget(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> removed(target);
    if (!removed || _triggered.erase(removed->InstanceId()) == 0) return;
    CopyTargets();
}

void DistanceTrigger::OnFixedTick() {
    // The loop goes by index and rereads the size because a handler may add or remove targets,
    // which rebuilds this vector in the middle of the loop and would invalidate iterators.
    for (size_t i = 0; i < _targetsFromCheck.size(); ++i)
        OnCheckTriggering(_targetsFromCheck[i].Get());
}

void DistanceTrigger::OnCheckTriggering(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> checked(target);
    if (!checked) return;
    auto it = _triggered.find(checked->InstanceId());
    // A target without an entry counts as outside.
    const bool inside = it != _triggered.end() && it->second;
    const float sqrDistance = Engine::SqrMagnitude(checked->Position() - GetTransform().Position());
    // The boundary belongs to the inside: with a distance of 2, a squared distance of 4 enters,
    // and only more than 4 leaves.
    if (!inside && sqrDistance <= _sqrDistance) {
        // The flag is stored before the event goes out, so a handler that triggers another check
        // sees the new state. The iterator is not used after either Invoke, since a handler may
        // erase the entry.
        _triggered[checked->InstanceId()] = true;
        OnTargetEnter.Invoke(target);
    } else if (inside && sqrDistance > _sqrDistance) {
        it->second = false;
        OnTargetExit.Invoke(target);
    }
}

void DistanceTriggerRadiusDetector::Describe(Engine::Type<DistanceTriggerRadiusDetector>& type) {
    type.Property("Radius", &DistanceTriggerRadiusDetector::Radius,
                  &DistanceTriggerRadiusDetector::SetRadius);
}

DistanceTrigger& DistanceTriggerRadiusDetector::Trigger() {
    // Looked up on first use and again if the cached component is gone.
    if (!_distanceTrigger) _distanceTrigger = GetEntity().GetComponent<DistanceTrigger>();
    return *_distanceTrigger;
}

void DistanceTriggerRadiusDetector::Enabled() {
    Trigger().OnTargetEnter.Add(this, &DistanceTriggerRadiusDetector::Entered);
    Trigger().OnTargetExit.Add(this, &DistanceTriggerRadiusDetector::Left);
}

void DistanceTriggerRadiusDetector::Disabled() {
    // Uses the cached reference rather than Trigger(), which would search the entity again and
    // throw if the component were gone.
    if (DistanceTrigger* trigger = _distanceTrigger.Get()) {
        trigger->OnTargetEnter.Remove(this, &DistanceTriggerRadiusDetector::Entered);
        trigger->OnTargetExit.Remove(this, &DistanceTriggerRadiusDetector::Left);
    }
}

IRadiusDetector::HandlerId DistanceTriggerRadiusDetector::AddOnEnterRadius(Engine::Object* owner,
                                                                           Handler handler) {
    // Handlers are kept in this component's own callback, so they survive a disable; only the link
    // to the trigger is cut and later restored.
    return OnEnterRadius.Add(owner, std::move(handler));
}

IRadiusDetector::HandlerId DistanceTriggerRadiusDetector::AddOnExitRadius(Engine::Object* owner,
                                                                          Handler handler) {
    return OnExitRadius.Add(owner, std::move(handler));
}

void CollisionDetector::Describe(Engine::Type<CollisionDetector>& type) {
    type.Field("_onCollisionEnter", &CollisionDetector::_onCollisionEnter);
}

}  // namespace GameCore

namespace QuestEngine {

void DistanceAction::Describe(Engine::Type<DistanceAction>& type) {
    type.Field("_target", &DistanceAction::_target)
        .Field("_distance", &DistanceAction::_distance)
        .Field("_on", &DistanceAction::_on)
        .Field("_in", &DistanceAction::_in)
        .Field("_out", &DistanceAction::_out);
}

void DistanceAction::EveryFrame() {
    const float d = Engine::Distance(_target.Position(), GetTransform().Position());
    // Strict, unlike DistanceTrigger: at exactly the set distance the target counts as out. With a
    // distance of 5, 4.9 invokes _in and 5 invokes _out.
    const bool near = d < _distance.Value();
    _on.Invoke(near);
    if (near) {
        _in.Invoke();
    } else {
        _out.Invoke();
    }
}

}  // namespace QuestEngine
