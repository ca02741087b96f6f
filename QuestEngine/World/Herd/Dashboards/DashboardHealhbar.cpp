/*
 * Keeps an image's fill in step with the health events of one IHealthable. Subscribe adds SetValue
 * as the handler, and each event starts a tween that moves the fill through GetValue and SetFill.
 * The _subscribed flag keeps repeated enabling and initialising from adding the handler twice.
 */
#include "QuestEngine/World/Herd/Dashboards/DashboardHealhbar.h"

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Tween.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// What data may call: SetValue(fraction), Value (read and write).

void DashboardHealhbar::Describe(Engine::Type<DashboardHealhbar>& type) {
    using Self = DashboardHealhbar;
    type.Field("_fillImage", &Self::_fillImage)
        .Field("_updateSpeedSeconds", &Self::_updateSpeedSeconds)
        .Operation("SetValue", &Self::SetValue)
        .Property("Value", &Self::GetValue, &Self::SetFill);
}

void DashboardHealhbar::Enabled() {
    if (!_healthable) return;
    Subscribe();
    // Set outright, with no easing; the bar then stays full until the source's next event.
    SetFill(1);
}

void DashboardHealhbar::Disabled() {
    Unsubscribe();
    Engine::Tweens::KillAll(*this);
}

void DashboardHealhbar::InitByContext(IContextHolder* contextHoder) {
    Engine::Entity& described = GameCore::Checked(GameCore::Checked(contextHoder).entity());
    InitByHelthable(described.GetComponent<IHealthable>());
}

void DashboardHealhbar::InitByHelthable(IHealthable* healthable) {
    // Disabled drops the handler but keeps _healthable, so the same source may be skipped only
    // while _subscribed holds.
    if (_subscribed && _healthable && _healthable.Get() == healthable) return;
    Unsubscribe();
    _healthable = healthable;
    Subscribe();
}

void DashboardHealhbar::Subscribe() {
    if (_subscribed || !_healthable) return;
    _healthable->OnHealthValueChnaged().Add(this, &DashboardHealhbar::SetValue);
    _subscribed = true;
}

void DashboardHealhbar::Unsubscribe() {
    if (!_subscribed) return;
    // A source that is gone took its handlers with it.
    if (_healthable) _healthable->OnHealthValueChnaged().Remove(this, &DashboardHealhbar::SetValue);
    // Cleared even when the source is gone, or Subscribe would return early for the next one.
    _subscribed = false;
}

// A new fraction takes over from an easing still running, so the bar ends on the latest.
void DashboardHealhbar::SetValue(float value) {
    Engine::Tweens::KillAll(*this);
    // The easing starts from the fill as it stands: if 0.2 arrives when the bar has come down from
    // 0.8 to 0.6, it goes from 0.6 to 0.2 over a full _updateSpeedSeconds.
    Engine::Tweens::To<float>(
        this, [this] { return GetValue(); }, [this](float fill) { SetFill(fill); }, value,
        _updateSpeedSeconds);
}

float DashboardHealhbar::GetValue() const {
    return _fillImage->FillAmount();
}

void DashboardHealhbar::SetFill(float value) {
    _fillImage->SetFillAmount(value);
}

}  // namespace QuestEngine
