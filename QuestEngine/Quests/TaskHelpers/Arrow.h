#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/References.h"

namespace QuestEngine {

/// Points the way to a target: its graphic turns towards the target and shows only while the
/// target lies outside the cone of `_visualAngle` around the component's forward direction.
class Arrow : public Engine::Component {
public:
    static void Describe(Engine::Type<Arrow>& type);

    void EveryFrame() override;

    void Show(Engine::Transform* newTarget);
    void Hide();
    /// Puts the player somewhere on the mesh within about ten metres of the target.
    void TeleportPlayerToTarget();

private:
    Engine::Ref<Engine::Transform> _target;
    /// Degrees.
    GameCore::FloatReference _visualAngle{45};
    Engine::Ref<Engine::Entity> _arrowEntity;
    Engine::Ref<Engine::Transform> _arrowTrnaform;
};

}  // namespace QuestEngine
