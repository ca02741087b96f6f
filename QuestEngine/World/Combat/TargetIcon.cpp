/*
 * Follows one target with a screen icon and a distance label. Show and Hide set the target and
 * switch the icon at once; EveryFrame then works out visibility, text and position anew while a
 * target is held.
 */
#include "QuestEngine/World/Combat/TargetIcon.h"

#include "Engine/UI/RectTransform.h"
#include "Engine/Values/Format.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: Show(transform), Hide().
void TargetIcon::Describe(Engine::Type<TargetIcon>& type) {
    type.Field("_target", &TargetIcon::_target)
        .Field("_distanceText", &TargetIcon::_distanceText)
        .Field("_icon", &TargetIcon::_icon)
        .Field("_visualAngle", &TargetIcon::_visualAngle)
        .Operation("Show", &TargetIcon::Show)
        .Operation("Hide", &TargetIcon::Hide);
}

void TargetIcon::EveryFrame() {
    if (!_target) return;
    const Engine::Transform& view = _camera->GetTransform();
    const glm::vec3 target = _target->Position();
    const glm::vec3 offset = target - view.Position();
    // The angle is measured from the view axis to one side, so 45 gives a cone 90 degrees wide; a
    // target at exactly 45 is hidden.
    _icon->SetActive(Engine::Angle(offset, view.Forward()) < _visualAngle.Value());
    // An offset of (3, 0, 4) reads "5.0 m". Text and position are refreshed even while the icon is
    // inactive.
    _distanceText->SetText(Engine::Format("{0:F1} m", Engine::Magnitude(offset)));
    GameCore::Checked(_icon->GetComponent<Engine::RectTransform>())
        .SetScreenPosition(glm::vec2(_camera->WorldToScreenPoint(target)));
}

void TargetIcon::Show(Engine::Transform* target) {
    _target = target;
    _icon->SetActive(true);
}

void TargetIcon::Hide() {
    _target = nullptr;
    // EveryFrame returns early without a target, so the icon has to be switched off here.
    _icon->SetActive(false);
}

}  // namespace QuestEngine
