/*
 * Keeps a toggle and a bool variable in step: Enabled copies the variable to the toggle, and a
 * listener added in Woken copies toggle changes back. The lifecycle methods return at once while
 * no variable is set.
 */
#include "GameCore/Services/Widgets/ToggleBoolVariable.h"

#include <functional>

#include "Engine/Core/Entity.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void ToggleBoolVariable::Describe(Engine::Type<ToggleBoolVariable>& type) {
    using Self = ToggleBoolVariable;
    type.Field("variable", &Self::variable)
        .Field("_toggle", &Self::_toggle)
        .Operation("Init", &Self::Init)
        .Property("toggle", &Self::toggle);
}

Engine::Toggle* ToggleBoolVariable::toggle() {
    if (!_toggle) _toggle = GetEntity().GetComponent<Engine::Toggle>();
    return _toggle.Get();
}

void ToggleBoolVariable::Init(BoolVariable* boolVariable) {
    variable = boolVariable;
    Validated();
    // The toggle takes the variable's value before Woken adds the new listener, so that listener
    // is not called for this first setting.
    Enabled();
    Woken();
}

void ToggleBoolVariable::Validated() {
    if (!variable) return;
    GetEntity().SetName(variable->Name() + "Toggle");
    if (Engine::Label* label = GetEntity().GetComponentInChildren<Engine::Label>(true))
        label->SetText(variable->Name());
}

void ToggleBoolVariable::Enabled() {
    if (!variable) return;
    Checked(toggle()).SetIsOn(variable->Value());
}

void ToggleBoolVariable::Woken() {
    if (!variable) return;
    // The listener holds its own reference and so writes to the variable bound now, even if
    // `variable` is changed later.
    Engine::Ref<BoolVariable> target = variable;
    Checked(toggle()).OnValueChanged().AddListener(
        target.Get(), std::function<void(bool)>([target](bool on) { target->SetValue(on); }));
}

}  // namespace GameCore
