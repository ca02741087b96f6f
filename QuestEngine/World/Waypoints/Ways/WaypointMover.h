#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Physics/PathTween.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"

namespace QuestEngine {

/// Moves its entity's rigid body along the children of a holder, at an even speed, looking along
/// the path.
class WaypointMover : public Engine::Component {
public:
    static void Describe(Engine::Type<WaypointMover>& type);

    /// Takes the body and the points.
    void Woken() override;

    /// Takes the points again and sets off through them from where the body stands.
    void StartMoving();
    /// The points become the holder's direct children, in sibling order.
    void ValidatePoints();
    void SetWaypontsHolder(Engine::Transform* holder) { _waypontsHolder = holder; }

private:
    /// Metres a second.
    float _speedMove = 10;
    Engine::PathType _pathType = Engine::PathType::Linear;
    Engine::PathMode _pathMode = Engine::PathMode::Full3D;
    Engine::Ease _ease = Engine::Ease::Linear;
    /// How far ahead along the path it looks, as a fraction of the whole path.
    float _lookAtLerp = 0;
    Engine::Ref<Engine::Transform> _waypontsHolder;
    std::vector<Engine::Ref<Engine::Transform>> _points;
    GameCore::WiredEvent _onStartMoving;
    GameCore::WiredEvent OnMoving;
    GameCore::WiredEvent _onCompleteMoving;
    Engine::Ref<Engine::Rigidbody> _rigidbody;
};

}  // namespace QuestEngine
