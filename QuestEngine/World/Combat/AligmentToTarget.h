#pragma once
#include <glm/glm.hpp>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

/// Turns toward the target over a second at each attack. It keeps the first target found until that
/// one is lost. What turns is `_transform` when set, else its own entity.
class AligmentToTarget : public Engine::Component {
public:
    static void Describe(Engine::Type<AligmentToTarget>& type);

    void OnTargetFound(Engine::Transform* target);
    void OnTargetLost(Engine::Transform* target);
    void OnTargetLost(Engine::Entity* target);
    /// Each call runs a turn of its own, beside any still running.
    void OnAttack();

    /// From the turning transform to the target; zero without a target.
    glm::vec3 dirToTrarget() const;
    bool isAlgnedToTarget() const;

private:
    Engine::Transform& Turning() const;
    /// Looks along the mix of where it looks now and where the target is, by `share` of the way.
    void TurnBy(float share);

    GameCore::TransformReference _transform;
    Engine::Ref<Engine::Transform> _target;
};
