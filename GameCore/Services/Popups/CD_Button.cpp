/*
 * Runs the rest period of a button. StartCD locks the selectable, shows the fill image and starts
 * a tween over the rest time; EndCD undoes this when the tween completes. `started` covers the
 * whole span and turns away further calls.
 */
#include "GameCore/Services/Popups/CD_Button.h"

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Tween.h"

namespace QuestEngine {

void CD_Button::Describe(Engine::Type<CD_Button>& type) {
    type.Field("selectable", &CD_Button::selectable)
        .Field("fill", &CD_Button::fill)
        .Field("cdTime", &CD_Button::cdTime)
        .Field("OnStartCD", &CD_Button::OnStartCD)
        .Field("OnEndCD", &CD_Button::OnEndCD)
        .Field("started", &CD_Button::started)
        .Operation("StartCD", &CD_Button::StartCD);
}

void CD_Button::Woken() {
    selectable = GetEntity().GetComponent<Engine::Selectable>();
}

void CD_Button::StartCD() {
    if (started) return;
    started = true;
    selectable->SetInteractable(false);
    fill->SetEnabled(true);
    fill->SetFillAmount(1);
    OnStartCD.Invoke();
    // Read once, so a change of cdTime during a rest counts from the next one. With 2 seconds, the
    // step at 0.5 sets the fill to 0.25.
    const float seconds = cdTime.Value();
    // A rest of no length shows a full image for its one step instead of dividing by zero.
    Engine::Tweens::Value(
        0, seconds, seconds,
        [this, seconds](float passed) { fill->SetFillAmount(seconds > 0 ? passed / seconds : 1); })
        .SetTarget(*this)
        .OnComplete([this] { EndCD(); });
}

void CD_Button::EndCD() {
    selectable->SetInteractable(true);
    fill->SetEnabled(false);
    OnEndCD.Invoke();
    // Cleared last, so a StartCD made while OnEndCD is being raised is still ignored.
    started = false;
}

}  // namespace QuestEngine
