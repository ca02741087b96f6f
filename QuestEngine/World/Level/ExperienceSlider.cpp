/*
 * Shows the controller's progress on a slider and a label, listening to its callback only between
 * Enabled and Disabled.
 */
#include "QuestEngine/World/Level/ExperienceSlider.h"

#include "Engine/Core/Entity.h"
#include "Engine/Values/Format.h"

namespace QuestEngine {

void ExperienceSlider::Describe(Engine::Type<ExperienceSlider>& type) {
    type.Field("ctrl", &ExperienceSlider::ctrl)
        .Field("_experiensValues", &ExperienceSlider::_experiensValues)
        .Operation("OnExperianceChanged", &ExperienceSlider::OnExperianceChanged);
}

void ExperienceSlider::Enabled() {
    ctrl->OnExperianceChanged.Add(this, &ExperienceSlider::OnExperianceChanged);
    // Adding nothing still makes the controller report, which fills the bar at once. The listener
    // must be in place before this call, or that first report would be missed.
    ctrl->AddExperience(0);
}

void ExperienceSlider::Disabled() {
    if (ctrl) ctrl->OnExperianceChanged.Remove(this, &ExperienceSlider::OnExperianceChanged);
}

void ExperienceSlider::OnExperianceChanged(float fraction) {
    if (ctrl->IsMaxLevel()) {
        _experiensValues->SetText("REACHED MAX LEVEL");
        _slider->SetValue(1);
        return;
    }
    _slider->SetValue(fraction);
    _experiensValues->SetText(Engine::Format("{0}/{1}", ctrl->CurrentExperience(), ctrl->MaxExpbyLevel()));
}

}  // namespace QuestEngine
