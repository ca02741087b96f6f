#pragma once
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Flow/Routine.h"
#include "Engine/Types/Type.h"
#include "Engine/Values/Color.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Detection/DetectionMasks.h"

namespace QuestEngine {

/// A cone of sight ahead of its entity: every `_detectionRate` seconds it looks for what passes the
/// target mask within the radius and the cone, and tells when something comes into sight or leaves.
class FieldOfView : public Engine::Component {
public:
    static void Describe(Engine::Type<FieldOfView>& type);

    /// Starts looking, at the rate it has now; once its entity is deactivated it looks no more.
    void FirstFrame() override;

    /// Drops a target in sight at once, as if it had left sight.
    void RemoveTarget(Engine::Entity* target);
    void RemoveTarget(Engine::Transform* target);

    const std::vector<Engine::Ref<Engine::Transform>>& VisibleTargets() const { return _visibleTargets; }

private:
    Engine::Routine Look(float rate);
    /// One look round.
    void FindVisibleTargets();
    bool Hidden(Engine::Transform& target, glm::vec3 direction, float distance) const;
    void LeaveSight(Engine::Ref<Engine::Transform> target);

    float _detectionRate = 0.2f;
    float _viewRadius = 10;
    /// Degrees, the whole width of the cone: 0 sees nothing.
    float _viewAngle = 0;
    Engine::Ref<GameCore::ADetectionMask> _targetMask;
    Engine::Ref<GameCore::ADetectionMask> _obstacleMask;
    GameCore::WiredEventEntity _onTargetFound;
    GameCore::WiredEventEntity _onTargetLost;
    Engine::Color _gizmoColor = Engine::Color::White;
    std::vector<Engine::Ref<Engine::Transform>> _visibleTargets;
    std::vector<Engine::Ref<Engine::Transform>> _targetsFromRemove;
};

}  // namespace QuestEngine
