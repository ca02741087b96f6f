/*
 * Turns a stat's new values into differences and sends them on through a wired event. It starts
 * listening only when the first frame ends, so changes made before that are not reported.
 */
#include "QuestEngine/World/Stats/OnStatValueChnaged.h"

#include "Engine/Flow/Wait.h"

namespace QuestEngine {

void OnStatValueChnaged::Describe(Engine::Type<OnStatValueChnaged>& type) {
    type.Field("_stat", &OnStatValueChnaged::_stat)
        .Field("_currentValue", &OnStatValueChnaged::_currentValue)
        .Field("_onValueChanged", &OnStatValueChnaged::_onValueChanged)
        .Operation("OnValueChanged", &OnStatValueChnaged::OnValueChanged);
}

Engine::Routine OnStatValueChnaged::Follow() {
    co_await Engine::EndOfFrame{};
    _currentValue = _stat->Current_value();
    _stat->OnValueChanged().AddListener(this, &OnStatValueChnaged::OnValueChanged);
    // Tells Destroyed that there is a listener to remove; it stays false if the component goes
    // before the wait is over.
    _listening = true;
}

void OnStatValueChnaged::Destroyed() {
    if (_listening && _stat)
        _stat->OnValueChanged().RemoveListener(this, &OnStatValueChnaged::OnValueChanged);
}

void OnStatValueChnaged::OnValueChanged(float value) {
    const float difference = value - _currentValue;
    // Refreshed before the event is raised, so a change made by a listener is not measured from
    // the old value. Going from 10 to 7 reports -3.
    _currentValue = _stat->Current_value();
    _onValueChanged.Invoke(difference);
}

}  // namespace QuestEngine
