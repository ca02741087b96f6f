/*
 * Gives a float variable its storage, clamping and integer percentages. Clamp and LoadValue write
 * _value directly, while SetValue, ApplyChange and their wired forms go through SetValue.
 */
#include "GameCore/Foundation/Variables/FloatVariable.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Utilities/SimpleExtentions.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace GameCore {

void FloatVariable::Describe(Engine::Type<FloatVariable>& type) {
    using Self = FloatVariable;
    type.Base<SavableVariable<float>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", static_cast<void (SavableVariable::*)(float)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(FloatVariable*)>(&Self::SetValue))
        .Operation("ApplyChange", static_cast<void (Self::*)(float)>(&Self::ApplyChange))
        .Operation("ApplyChange", static_cast<void (Self::*)(FloatVariable*)>(&Self::ApplyChange))
        .Operation("Clamp", &Self::Clamp)
        .Operation("Clamp01", &Self::Clamp01);
}

void FloatVariable::Clamp(float min, float max) {
    // Works on the field rather than Value(), so clamping makes no load first.
    _value = SimpleExtentions::GetAsClamped(_value, min, max);
}

int FloatVariable::AsPercent(IntVariable* otherVariable) {
    return AsPercent(Checked(otherVariable).Value());
}

int FloatVariable::AsPercent(int otherValue) {
    // A value of 0.25 with 50 gives 12.5, hence 12; -0.25 gives -12. Results beyond int stop at
    // its ends. The conversion to float can round otherValue once it exceeds 2^24 in size.
    return IntegerMath::Truncate(Value() * static_cast<float>(otherValue));
}

void FloatVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetFloat(Name(), Value());
}

void FloatVariable::LoadValue() {
    SavableVariable::LoadValue();
    _value = Engine::Runtime::Current().GetSettings().GetFloat(Name(), defaultValue);
}

}  // namespace GameCore
