#include "Engine/Physics/PathMover.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Physics/PathTween.h"
#include "Engine/Physics/Rigidbody.h"

namespace Engine {

void PathMover::Describe(Type<PathMover>& type) {
    type.Field("points", &PathMover::_points)
        .Field("duration", &PathMover::_duration)
        .Field("curved", &PathMover::_curved)
        .Field("onComplete", &PathMover::_onComplete)
        .Operation("Play", &PathMover::Play)
        .Property("IsMoving", &PathMover::IsMoving);
}

void PathMover::Play() {
    Rigidbody* body = GetEntity().GetComponent<Rigidbody>();
    if (IsMoving() || !body) return;
    std::vector<Vector3> route;
    for (const Ref<Transform>& point : _points) {
        if (point) route.push_back(point->Position());
    }
    if (route.empty()) return;
    const Vector3 here = GetTransform().Position();
    if (Distance(here, route.back()) < Distance(here, route.front()))
        std::reverse(route.begin(), route.end());
    PathOptions options;
    options.type = _curved ? PathType::CatmullRom : PathType::Linear;
    options.mode = PathMode::TopDown;
    options.lookAhead = 0.01f;
    _tween = Tweens::MovePath(*body, std::move(route), _duration, options)
                 .SetEase(Ease::InOutSine)
                 .SetTarget(*this)
                 .OnComplete([this] { _onComplete.Invoke(); });
}

}  // namespace Engine
