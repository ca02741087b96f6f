/*
 * Keeps a bool in the stored settings through the integer encoding of Tools, keyed by the asset's
 * name, and exposes its operations to wiring.
 */
#include "GameCore/Foundation/Variables/BoolVariable.h"

#include "GameCore/Foundation/Utilities/Tools.h"

namespace GameCore {

void BoolVariable::Describe(Engine::Type<BoolVariable>& type) {
    type.Base<SavableVariable<bool>>()
        .Field("onValueChanged", &BoolVariable::onValueChanged)
        .Operation("SetValue", static_cast<void (SavableVariable::*)(bool)>(&BoolVariable::SetValue))
        .Operation("SetValue", static_cast<void (BoolVariable::*)(BoolVariable*)>(&BoolVariable::SetValue))
        .Operation("Toggle", &BoolVariable::Toggle);
}

void BoolVariable::SaveValue() {
    Tools::SetBool(Name(), Value());
}

// A missing key reads false whatever the default value says.
void BoolVariable::LoadValue() {
    SavableVariable::LoadValue();
    // Written straight to the field, so a load does not pass through SetValue.
    _value = Tools::GetBool(Name(), false);
}

}  // namespace GameCore
