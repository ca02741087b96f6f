/*
 * Switches toggles on and off and keeps the members of a group in step with each other. A click or
 * a setter goes through Set, which lets the group refuse to lose its last toggle, stores the
 * value, shows or hides the graphic, has the group turn the others off and then raises the event.
 * Toggles join the group's list when enabled and leave it when disabled, and FirstFrame settles
 * the starting state from that list.
 */
#include "Engine/UI/Toggle.h"

#include <algorithm>

#include "Engine/UI/Graphic.h"

namespace Engine {

void Toggle::Describe(Type<Toggle>& type) {
    type.Base<Selectable>()
        .Field("isOn", &Toggle::_isOn)
        .Field("graphic", &Toggle::_graphic)
        .Field("group", &Toggle::_group)
        .Field("onValueChanged", &Toggle::_onValueChanged)
        .Property("isOn", &Toggle::IsOn, &Toggle::SetIsOn)
        .Operation("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (ToggleGroup* old = _group.Get()) old->Leave(*this);
    _group = group;
    // An inactive toggle is not listed yet; Enabled joins it later through `_group`.
    if (group && IsActiveAndEnabled()) {
        group->Join(*this);
        if (_isOn) group->TurnedOn(*this);
    }
}

void Toggle::Set(bool on, bool notify) {
    // Setting the value it already has raises no event and leaves the group alone.
    if (_isOn == on) return;
    ToggleGroup* group = _group.Get();
    const bool grouped = group && group->IsActiveAndEnabled() && IsActiveAndEnabled();
    // The group's last toggle that is on stays on unless the group lets all go off.
    if (grouped && !on && !group->AllowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    _isOn = on;
    ShowGraphic();
    // `_isOn` is already stored, so listeners of the other toggles see this one on; their events
    // come before its own.
    if (grouped && on) group->TurnedOn(*this);
    if (notify) _onValueChanged.Invoke(on);
}

void Toggle::ShowGraphic() {
    if (Graphic* graphic = _graphic.Get()) graphic->SetEnabled(_isOn);
}

void Toggle::PointerClick(PointerEventData&) {
    if (IsInteractable()) SetIsOn(!_isOn);
}

void Toggle::Enabled() {
    Selectable::Enabled();
    if (ToggleGroup* group = _group.Get()) group->Join(*this);
    ShowGraphic();
}

void Toggle::Disabled() {
    Selectable::Disabled();
    if (ToggleGroup* group = _group.Get()) group->Leave(*this);
}

void ToggleGroup::Describe(Type<ToggleGroup>& type) {
    type.Field("allowSwitchOff", &ToggleGroup::_allowSwitchOff)
        .Property("allowSwitchOff", &ToggleGroup::AllowSwitchOff, &ToggleGroup::SetAllowSwitchOff)
        .Operation("SetAllTogglesOff", &ToggleGroup::SetAllTogglesOff);
}

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (const Ref<Toggle>& ref : _toggles)
        if (Toggle* t = ref.Get(); t && t->IsOn()) on.push_back(t);
    return on;
}

void ToggleGroup::SetAllTogglesOff() {
    const bool allow = _allowSwitchOff;
    // Set refuses to turn off a group's last toggle, so the rule is lifted while the loop runs and
    // then put back.
    _allowSwitchOff = true;
    for (Toggle* t : ActiveToggles())
        t->SetIsOn(false);
    _allowSwitchOff = allow;
}

void ToggleGroup::FirstFrame() {
    // Settle what the data says: the first that is on stays on, or the first of all when none is.
    std::vector<Toggle*> on = ActiveToggles();
    if (!on.empty()) {
        TurnedOn(*on.front());
    } else if (!_allowSwitchOff) {
        for (const Ref<Toggle>& ref : _toggles)
            if (Toggle* t = ref.Get()) {
                t->SetIsOn(true);
                break;
            }
    }
}

void ToggleGroup::Join(Toggle& toggle) {
    if (std::none_of(_toggles.begin(), _toggles.end(),
                     [&](const Ref<Toggle>& r) { return r.Get() == &toggle; }))
        _toggles.emplace_back(&toggle);
}

void ToggleGroup::Leave(Toggle& toggle) {
    // References that have gone empty are dropped along with the toggle.
    std::erase_if(_toggles, [&](const Ref<Toggle>& r) { return !r || r.Get() == &toggle; });
}

void ToggleGroup::TurnedOn(Toggle& toggle) {
    // Walks a copy, because the listeners invoked below may make toggles join or leave, which
    // would invalidate iterators into `_toggles`.
    for (const Ref<Toggle>& ref : std::vector<Ref<Toggle>>(_toggles))
        if (Toggle* other = ref.Get(); other && other != &toggle && other->IsOn()) {
            // Written directly, not through Set, so the last-toggle rule is not asked and TurnedOn
            // is not entered again.
            other->_isOn = false;
            other->ShowGraphic();
            other->_onValueChanged.Invoke(false);
        }
}

}  // namespace Engine
