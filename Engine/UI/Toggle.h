#pragma once
#include <vector>

#include "Engine/UI/Selectable.h"
#include "Engine/Wiring/WiredEvent.h"

namespace Engine {

class ToggleGroup;

/// On or off, flipped by a click; its `graphic` (a check mark) is drawn only while on. In a group,
/// turning one on turns the others off.
class Toggle : public Selectable, public IPointerClick {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return _isOn; }
    /// Raises `onValueChanged` when the value changes; a group may keep its last toggle on.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(ToggleGroup* group);
    WiredEvent<bool>& OnValueChanged() { return _onValueChanged; }

    void PointerClick(PointerEventData& event) override;
    void Enabled() override;
    void Disabled() override;

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);
    void ShowGraphic();

    bool _isOn = false;
    Ref<Graphic> _graphic;
    Ref<ToggleGroup> _group;
    WiredEvent<bool> _onValueChanged;
};

/// Keeps at most one of its toggles on, and exactly one unless `allowSwitchOff`.
class ToggleGroup : public Component {
public:
    ToggleGroup() = default;
    /// A copy gathers its own toggles.
    ToggleGroup(const ToggleGroup& other) : Component(other), _allowSwitchOff(other._allowSwitchOff) {}
    static void Describe(Type<ToggleGroup>& type);

    bool AllowSwitchOff() const { return _allowSwitchOff; }
    void SetAllowSwitchOff(bool allow) { _allowSwitchOff = allow; }
    bool AnyTogglesOn() const;
    /// The toggles that are on (at most one once the group has settled).
    std::vector<Toggle*> ActiveToggles() const;
    void SetAllTogglesOff();

    void FirstFrame() override;

private:
    friend class Toggle;
    void Join(Toggle& toggle);
    void Leave(Toggle& toggle);
    /// Turns the others off because `toggle` came on.
    void TurnedOn(Toggle& toggle);

    bool _allowSwitchOff = false;
    std::vector<Ref<Toggle>> _toggles;
};

}  // namespace Engine
