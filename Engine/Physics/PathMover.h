#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

/// Carries the kinematic body of its entity along a route of points, such as a ship between two
/// harbours: each Play first turns the body, over `turnSeconds`, to face the way it will go, then
/// sails from the end of the route nearer the body to the other end over `duration` seconds,
/// looking along the way, and raises `onComplete` on arrival.
///
///     - PathMover: {points: [Route/A, Route/B, Route/C], duration: 20, onComplete: [...]}
class PathMover : public Component {
public:
    static void Describe(Type<PathMover>& type);

    /// Sets off, unless it is on its way already or has no body or no points.
    void Play();
    bool IsMoving() const { return _moving; }
    WiredEvent<>& OnComplete() { return _onComplete; }

private:
    Routine Sail(std::vector<Vector3> route);

    std::vector<Ref<Transform>> _points;
    float _duration = 10;
    float _turnSeconds = 2;
    bool _curved = true;
    WiredEvent<> _onComplete;
    bool _moving = false;
};

}  // namespace Engine
