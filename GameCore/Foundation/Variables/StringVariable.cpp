/*
 * Keeps a text variable in the settings under the asset's name.
 */
#include "GameCore/Foundation/Variables/StringVariable.h"

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

void StringVariable::Describe(Engine::Type<StringVariable>& type) {
    type.Base<SavableVariable<std::string>>().Field("onValueChanged", &StringVariable::onValueChanged);
}

std::unique_ptr<StringVariable> StringVariable::FromValue(std::string value) {
    auto variable = std::make_unique<StringVariable>();
    variable->SetValue(std::move(value));
    return variable;
}

void StringVariable::SaveValue() {
    Engine::Settings& settings = Engine::Runtime::Current().GetSettings();
    // Value() loads first if a savable variable has not yet done so, so the stored text is not
    // replaced by the asset's initial one.
    settings.SetString(Name(), Value());
    settings.Flush();
}

void StringVariable::LoadValue() {
    SavableVariable::LoadValue();
    // Assigned directly, as SetValue would notify and save during a load.
    _value = Engine::Runtime::Current().GetSettings().GetString(Name(), defaultValue);
}

}  // namespace GameCore
