/*
 * Steers an on-screen arrow towards a target and can move the player near it. Show and Hide set or
 * clear the target, and EveryFrame works only while there is one.
 */
#include "QuestEngine/Quests/TaskHelpers/Arrow.h"

#include "Engine/Core/Scene.h"
#include "Engine/Log/Log.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Values/Math.h"

namespace QuestEngine {

// Data may call: Show(transform), Hide, TeleportPlayerToTarget.
void Arrow::Describe(Engine::Type<Arrow>& type) {
    type.Field("_target", &Arrow::_target)
        .Field("_visualAngle", &Arrow::_visualAngle)
        .Field("_arrowEntity", &Arrow::_arrowEntity)
        .Field("_arrowTrnaform", &Arrow::_arrowTrnaform)
        .Operation("Show", &Arrow::Show)
        .Operation("Hide", &Arrow::Hide)
        .Operation("TeleportPlayerToTarget", &Arrow::TeleportPlayerToTarget);
}

void Arrow::Show(Engine::Transform* newTarget) {
    _target = newTarget;
    // Visible at once; from the next EveryFrame on, the angle decides.
    _arrowEntity->SetActive(true);
}

void Arrow::Hide() {
    _target = nullptr;
    _arrowEntity->SetActive(false);
}

void Arrow::EveryFrame() {
    if (!_target) return;
    const glm::vec3 target = _target->Position();
    const glm::vec3 toTarget = target - GetTransform().Position();
    // At the default 45 degrees, a target 30 degrees off forward hides the graphic and one
    // straight behind, at 180, shows it.
    _arrowEntity->SetActive(Engine::Angle(toTarget, GetTransform().Forward()) > _visualAngle.Value());
    // Measured from the graphic's own position, which may differ from the component's.
    _arrowTrnaform->SetRotation(Engine::LookRotation(target - _arrowTrnaform->Position()));
}

// Each failed lookup logs an error and returns, leaving the player in place.
void Arrow::TeleportPlayerToTarget() {
    if (!_target) {
        Engine::Log::Error("Not Found Target", Path());
        return;
    }
    Engine::Entity* player = GetEntity().GetScene()->FindWithTag("Player");
    if (!player) {
        Engine::Log::Error("Not Found Player ", Path());
        return;
    }
    // The random offset goes up and down as well, so the probe can lie off the ground and has to
    // be matched to the mesh.
    const glm::vec3 probe =
        _target->Position() + Engine::Runtime::Current().GetRandom().InsideUnitSphere() * 10.0f;
    // The first navigation area alone: the walkable land.
    const auto hit = Engine::NavMesh::SamplePosition(probe, 10, 1);
    if (!hit) {
        Engine::Log::Error("Not Found Point ", Path());
        return;
    }
    player->GetTransform().SetPosition(hit->position);
}

}  // namespace QuestEngine
