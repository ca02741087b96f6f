#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

/// Keeps its entity at an offset from a transform (the camera rig, markers), optionally smoothed,
/// with a fixed rotation or one that looks at another transform.
class FollowTarget : public Engine::Component {
public:
    enum class UpdateType { Normal, Fixed, Late };
    enum class RoationType { EulerOffset, LookAt };
    enum class MoveInterpolationType { None, Linear };
    enum class RotationInterpolationType { None, Linear, Spheric };

    static void Describe(Engine::Type<FollowTarget>& type);
    static void RegisterEnums();

    void EveryFrame() override;
    void PhysicsStep() override;
    void LateFrame() override;

    /// One step of following, over the duration of the frame or physics step that calls it.
    void OnUpdate();

private:
    void Follow(float dt);

    Engine::Ref<Engine::Transform> _followTarget;
    Engine::Ref<Engine::Transform> _lookTarget;
    /// In the followed transform's own space.
    Engine::Vector3 _offset{0};
    RoationType _rotatinType = RoationType::EulerOffset;
    /// Degrees, in world space: it does not turn with the target.
    Engine::Vector3 _rotationOffset{0};
    RotationInterpolationType _rotatioInterpolationType = RotationInterpolationType::None;
    MoveInterpolationType _moveInterpolationType = MoveInterpolationType::None;
    UpdateType _updateType = UpdateType::Normal;
    /// Shares of the way a second.
    float _speedMove = 30;
    float _speedRotation = 30;
};

}  // namespace QuestEngine
