/*
 * Redraws a stat's slider and its "current/max" text when told of a change, then raises its own
 * event.
 */
#include "QuestEngine/World/Stats/StatSlider.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

void StatSlider::Describe(Engine::Type<StatSlider>& type) {
    type.Field("_stat", &StatSlider::_stat)
        .Field("_slider", &StatSlider::_slider)
        .Field("_text", &StatSlider::_text)
        .Field("_onValueCanged", &StatSlider::_onValueCanged)
        .Operation("OnValueCanged", &StatSlider::OnValueCanged);
}

void StatSlider::OnValueCanged(float value) {
    // Slider and text are read afresh from the stat; the argument is only passed on and does not
    // affect what is shown.
    _slider->SetValue(_stat->Percentage());
    _text->SetText(Engine::Format("{0:F0}/{1:F0}", _stat->Current_value(), _stat->Max_value()));
    _onValueCanged.Invoke(value);
}

}  // namespace QuestEngine
