/*
 * Turns the children of a holder into a path and hands it to a tween that moves the rigid body.
 * StartMoving takes the points afresh, raises _onStartMoving, works out the duration and starts
 * the tween, which then raises OnMoving as it updates and _onCompleteMoving when it is done. It
 * needs a holder, set in data or through the property, and the rigid body that Woken looks up.
 */
#include "QuestEngine/World/Waypoints/Ways/WaypointMover.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Utilities/Tools.h"
#include "GameCore/Foundation/Utilities/Vector3Extentions.h"
#include "GameCore/Services/Popups/TweenCallbacks.h"

namespace QuestEngine {

// Data may call: StartMoving, ValidatePoints; the write-only property WaypontsHolder.
void WaypointMover::Describe(Engine::Type<WaypointMover>& type) {
    using Self = WaypointMover;
    type.Field("_speedMove", &Self::_speedMove)
        .Field("_pathType", &Self::_pathType)
        .Field("_pathMode", &Self::_pathMode)
        .Field("_ease", &Self::_ease)
        .Field("_lookAtLerp", &Self::_lookAtLerp)
        .Field("_waypontsHolder", &Self::_waypontsHolder)
        .Field("_points", &Self::_points)
        .Field("_onStartMoving", &Self::_onStartMoving)
        .Field("OnMoving", &Self::OnMoving)
        .Field("_onCompleteMoving", &Self::_onCompleteMoving)
        .Operation("StartMoving", &Self::StartMoving)
        .Operation("ValidatePoints", &Self::ValidatePoints)
        .Operation("WaypontsHolder", &Self::SetWaypontsHolder);
}

void WaypointMover::Woken() {
    // Looked up once, so a body added to the entity after waking is not noticed.
    _rigidbody = GetEntity().GetComponent<Engine::Rigidbody>();
    // The holder may come later through its property; StartMoving takes the points again.
    if (_waypontsHolder) ValidatePoints();
}

void WaypointMover::ValidatePoints() {
    const std::vector<Engine::Transform*> children = GameCore::Tools::GetChilds(*_waypontsHolder);
    _points.assign(children.begin(), children.end());
}

void WaypointMover::StartMoving() {
    ValidatePoints();
    // Raised after the points are taken but before their positions are read: a listener that moves
    // a point still changes this path, while one that sets another holder changes only the next.
    _onStartMoving.Invoke();
    std::vector<Engine::Vector3> path;
    for (const Engine::Ref<Engine::Transform>& point : _points)
        path.push_back(point->Position());
    // The tween takes a time, not a speed: points 30 metres long from first to last, at the
    // default speed of 10, give 3 seconds. The body's own position does not enter into it.
    const float duration = GameCore::Vector3Extentions::GetLength(path) / _speedMove;
    Engine::PathOptions options{
        .type = _pathType, .mode = _pathMode, .resolution = 10, .lookAhead = _lookAtLerp};
    Engine::Tweens::MovePath(*_rigidbody, path, duration, options)
        .SetEase(_ease)
        .OnUpdate(GameCore::RaiseWhileAlive(*this, &WaypointMover::OnMoving))
        .OnComplete(GameCore::RaiseWhileAlive(*this, &WaypointMover::_onCompleteMoving));
}

}  // namespace QuestEngine
