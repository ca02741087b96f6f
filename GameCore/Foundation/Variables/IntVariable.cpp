/*
 * Exposes an integer variable's operations to wiring, formats it as text and keeps it as an
 * integer setting under the asset's name. The wired additions and subtractions wrap around at the
 * ends of int: Increment on 2147483647 gives -2147483648.
 */
#include "GameCore/Foundation/Variables/IntVariable.h"

#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/TypeInfo.h"

namespace GameCore {

void IntVariable::Describe(Engine::Type<IntVariable>& type) {
    using Self = IntVariable;
    // Each cast picks one overload for a name registered several times. The float form of SetValue
    // truncates, so 2.9 becomes 2 and -2.9 becomes -2.
    type.Base<SavableVariable<int>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Operation("SetValue", static_cast<void (SavableVariable::*)(int)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(IntVariable*)>(&Self::SetValue))
        .Operation("SetValue", static_cast<void (Self::*)(float)>(&Self::SetValue))
        .Operation("Init", &Self::Init)
        .Operation("ApplyChange", static_cast<void (Self::*)(int)>(&Self::ApplyChange))
        .Operation("ApplyChange", static_cast<void (Self::*)(IntVariable*)>(&Self::ApplyChange))
        .Operation("Increment", &Self::Increment)
        .Operation("Decrement", &Self::Decrement);
}

std::string IntVariable::ToString() {
    const Engine::TypeInfo* type = GetType();
    // Without type information the bare class name stands in, with no namespace before it.
    return Name() + " (" + (type ? type->name : std::string("IntVariable")) + ") " + std::to_string(Value());
}

// Stores the held value as it is, without the load a read would make.
void IntVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetInt(Name(), _value);
}

void IntVariable::LoadValue() {
    SavableVariable::LoadValue();
    _value = Engine::Runtime::Current().GetSettings().GetInt(Name(), defaultValue);
}

}  // namespace GameCore
