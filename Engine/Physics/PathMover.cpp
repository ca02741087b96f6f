/*
 * Sends a body along a route in two stages. Play gathers the points that still exist, picks the
 * direction and starts the Sail routine, which turns the body over several frames and then hands
 * the route to a path tween. The moving flag spans both stages and is cleared when the tween
 * completes.
 */
#include "Engine/Physics/PathMover.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Physics/PathTween.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Runtime/Time.h"

namespace Engine {

void PathMover::Describe(Type<PathMover>& type) {
    type.Field("points", &PathMover::_points)
        .Field("duration", &PathMover::_duration)
        .Field("turnSeconds", &PathMover::_turnSeconds)
        .Field("curved", &PathMover::_curved)
        .Field("onComplete", &PathMover::_onComplete)
        .Operation("Play", &PathMover::Play)
        .Property("IsMoving", &PathMover::IsMoving);
}

void PathMover::Play() {
    if (_moving || !GetEntity().GetComponent<Rigidbody>()) return;
    std::vector<Vector3> route;
    for (const Ref<Transform>& point : _points) {
        if (point) route.push_back(point->Position());
    }
    if (route.empty()) return;
    const Vector3 here = GetTransform().Position();
    // Standing at C of a route A, B, C, the body sails C, B, A; at equal distances the given order
    // stays.
    if (Distance(here, route.back()) < Distance(here, route.front())) std::reverse(route.begin(), route.end());
    // Set before the routine starts, so a second Play during the turn is refused.
    _moving = true;
    StartRoutine(Sail(std::move(route)));
}

Routine PathMover::Sail(std::vector<Vector3> route) {
    Rigidbody& body = *GetEntity().GetComponent<Rigidbody>();
    const Vector3 here = GetTransform().Position();
    // Points within 1 unit are too close to give a useful heading; if all are, the turn is
    // skipped.
    const auto ahead = std::find_if(route.begin(), route.end(), [&](Vector3 p) { return Distance(here, p) > 1; });
    if (ahead != route.end()) {
        const Quaternion from = GetTransform().Rotation();
        const Quaternion to = LookRotation(Normalize(Vector3(ahead->x - here.x, 0, ahead->z - here.z)));
        // With no turning time the loop body never runs, so nothing is divided by zero.
        for (float t = 0; t < _turnSeconds; t += Time::DeltaTime()) {
            body.MoveRotation(glm::slerp(from, to, Evaluate(Ease::InOutSine, t / _turnSeconds)));
            co_await NextFrame();
        }
        // The loop ends short of the full turn, so the exact heading is set here.
        body.MoveRotation(to);
    }
    PathOptions options;
    options.type = _curved ? PathType::CatmullRom : PathType::Linear;
    options.mode = PathMode::TopDown;
    options.lookAhead = 0.01f;
    Tweens::MovePath(body, std::move(route), _duration, options)
        .SetEase(Ease::InOutSine)
        .SetTarget(*this)
        .OnComplete([this] {
            // Cleared before the event, so a handler may call Play again.
            _moving = false;
            _onComplete.Invoke();
        });
}

}  // namespace Engine
