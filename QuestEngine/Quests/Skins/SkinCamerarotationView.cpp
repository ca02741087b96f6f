/*
 * Turns the skin preview's pivot by pointer drags. The pivot is held in a shared
 * TransformVariable, not in the view: SkinsPopup writes it whenever the previewed animal changes,
 * and Drag reads it anew at each event.
 */
#include "QuestEngine/Quests/Skins/SkinCamerarotationView.h"

#include <glm/gtc/quaternion.hpp>

#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: Target (read and write).
void SkinCamerarotationView::Describe(Engine::Type<SkinCamerarotationView>& type) {
    using Self = SkinCamerarotationView;
    type.Field("_target", &Self::_target)
        .Field("_speed", &Self::_speed)
        .Property("Target", &Self::Target, &Self::SetTarget);
}

Engine::Transform* SkinCamerarotationView::Target() const {
    return GameCore::Checked(_target.Get()).Value().Get();
}

void SkinCamerarotationView::SetTarget(Engine::Transform* target) {
    GameCore::Checked(_target.Get()).SetValue(Engine::Ref<Engine::Transform>(target));
}

void SkinCamerarotationView::Drag(Engine::PointerEventData& event) {
    if (!event.dragging) return;
    // Before the shop first opens there is nothing to turn.
    Engine::Transform* target = Target();
    if (!target) return;
    // At the default speed of 10, a drag of 3 pixels gives 30 degrees.
    const float degrees = event.delta.x * _speed;
    // Multiplying on the right applies the turn in the target's own axes.
    target->SetLocalRotation(target->LocalRotation() *
                             glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)));
}

}  // namespace QuestEngine
