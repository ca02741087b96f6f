/*
 * Scans at intervals for masked targets inside a view cone and tells wiring when one comes into
 * sight or leaves it. FirstFrame starts the Look routine, which calls FindVisibleTargets after
 * each wait. _visibleTargets carries the state from scan to scan, and departures go through
 * LeaveSight, whether a scan or RemoveTarget noticed them.
 */
#include "QuestEngine/World/Combat/FieldOfView.h"

#include <algorithm>

#include "Engine/Flow/Wait.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

namespace {
using Targets = std::vector<Engine::Ref<Engine::Transform>>;

using DropEntity = void (FieldOfView::*)(Engine::Entity*);
using DropTransform = void (FieldOfView::*)(Engine::Transform*);

bool Holds(const Targets& targets, const Engine::Transform* target) {
    return std::any_of(targets.begin(), targets.end(),
                       [target](const auto& held) { return held.Get() == target; });
}
}  // namespace

// Data may call: RemoveTarget(entity), RemoveTarget(transform).
void FieldOfView::Describe(Engine::Type<FieldOfView>& type) {
    type.Field("_detectionRate", &FieldOfView::_detectionRate)
        .Field("_viewRadius", &FieldOfView::_viewRadius)
        .Field("_viewAngle", &FieldOfView::_viewAngle)
        .Field("_targetMask", &FieldOfView::_targetMask)
        .Field("_obstacleMask", &FieldOfView::_obstacleMask)
        .Field("_onTargetFound", &FieldOfView::_onTargetFound)
        .Field("_onTargetLost", &FieldOfView::_onTargetLost)
        .Field("_gizmoColor", &FieldOfView::_gizmoColor)
        .Field("_visibleTargets", &FieldOfView::_visibleTargets)
        .Field("_targetsFromRemove", &FieldOfView::_targetsFromRemove)
        .Operation("RemoveTarget", static_cast<DropEntity>(&FieldOfView::RemoveTarget))
        .Operation("RemoveTarget", static_cast<DropTransform>(&FieldOfView::RemoveTarget));
}

void FieldOfView::FirstFrame() {
    StartRoutine(Look(_detectionRate));
}

Engine::Routine FieldOfView::Look(float rate) {
    while (true) {
        // The rate is the number of seconds between scans, and the first scan comes after one such
        // wait. It was copied when the routine started, so a later change to _detectionRate does
        // not reach this loop.
        co_await Engine::Seconds(rate);
        FindVisibleTargets();
    }
}

void FieldOfView::FindVisibleTargets() {
    _targetsFromRemove.clear();
    const glm::vec3 origin = GetTransform().Position();
    Targets inRange;
    for (Engine::Collider* collider : Engine::Physics::OverlapSphere(origin, _viewRadius)) {
        if (_targetMask->IsMasked(&collider->GetEntity())) inRange.emplace_back(&collider->GetTransform());
    }
    // Handlers may destroy what was found, so each is looked at through its Ref.
    for (const Engine::Ref<Engine::Transform>& target : inRange) {
        if (!target) continue;
        const glm::vec3 offset = target->Position() - origin;
        const glm::vec3 direction = Engine::Normalize(offset);
        // Looked up afresh for each entry: an entity with two overlapping colliders is listed
        // twice, but the second entry finds it held and does not announce it again.
        const bool held = Holds(_visibleTargets, target.Get());
        // _viewAngle is the whole cone: at 90, a target must be less than 45 degrees off forward.
        if (Engine::Angle(GetTransform().Forward(), direction) < _viewAngle / 2) {
            // The ray is cast for newcomers only; a held target stays visible until it leaves the
            // cone or the range, or is removed.
            if (held || Hidden(*target, direction, Engine::Magnitude(offset))) continue;
            // Stored before the event, so a handler that calls RemoveTarget finds it in the list.
            _visibleTargets.push_back(target);
            _onTargetFound.Invoke(&target->GetEntity());
        } else if (held) {
            LeaveSight(target);
        }
    }
    // Losses are collected here and told afterwards, because LeaveSight erases from the very list
    // this loop walks.
    for (const Engine::Ref<Engine::Transform>& visible : _visibleTargets) {
        if (!visible || !Holds(inRange, visible.Get())) _targetsFromRemove.push_back(visible);
    }
    for (size_t i = 0; i < _targetsFromRemove.size(); ++i)
        LeaveSight(_targetsFromRemove[i]);
}

bool FieldOfView::Hidden(Engine::Transform& target, glm::vec3 direction, float distance) const {
    // The obstacle mask is asked of the target itself, not of what the ray met: any hit on the way,
    // the target's own collider included, hides a target that passes it.
    return Engine::Physics::Raycast(GetTransform().Position(), direction, distance) &&
           _obstacleMask->IsMasked(&target.GetEntity());
}

void FieldOfView::RemoveTarget(Engine::Entity* target) {
    for (const Engine::Ref<Engine::Transform>& visible : _visibleTargets) {
        if (visible && &visible->GetEntity() == target) {
            LeaveSight(visible);
            // Must leave at once, as the erase has invalidated the loop's iterator.
            return;
        }
    }
}

// Nothing bars the target afterwards, so the next scan finds it again if it still qualifies.
void FieldOfView::RemoveTarget(Engine::Transform* target) {
    if (target && Holds(_visibleTargets, target)) LeaveSight(target);
}

// Takes the Ref by value because callers pass an element of _visibleTargets, which the erase would
// overwrite or destroy. A target destroyed meanwhile raises no event, having no entity to hand on.
void FieldOfView::LeaveSight(Engine::Ref<Engine::Transform> target) {
    auto found = std::find(_visibleTargets.begin(), _visibleTargets.end(), target);
    if (found != _visibleTargets.end()) _visibleTargets.erase(found);
    if (target) _onTargetLost.Invoke(&target->GetEntity());
}

}  // namespace QuestEngine
