#include "GameCore/Foundation/Variables/BoolVariable.h"

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

void BoolVariable::Describe(Engine::Type<BoolVariable>& type) {
    type.Base<SavableVariable<bool>>()
        .Field("onValueChanged", &BoolVariable::onValueChanged)
        .Operation("SetValue", static_cast<void (SavableVariable::*)(bool)>(&BoolVariable::SetValue))
        .Operation("SetValue", static_cast<void (BoolVariable::*)(BoolVariable*)>(&BoolVariable::SetValue))
        .Operation("Toggle", &BoolVariable::Toggle);
}

void BoolVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetInt(Name(), Value() ? 1 : 0);
}

// A missing key reads false whatever the default value says.
void BoolVariable::LoadValue() {
    SavableVariable::LoadValue();
    _value = Engine::Runtime::Current().GetSettings().GetInt(Name(), 0) == 1;
}

}  // namespace GameCore
