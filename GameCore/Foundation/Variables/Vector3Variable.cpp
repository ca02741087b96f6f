/*
 * Keeps a vector variable in the runtime's settings as JSON text under the variable's own name.
 */
#include "GameCore/Foundation/Variables/Vector3Variable.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/JsonText.h"

namespace GameCore {

void Vector3Variable::Describe(Engine::Type<Vector3Variable>& type) {
    type.Base<SavableVariable<Engine::Vector3>>().Field("onValueChanged", &Vector3Variable::onValueChanged);
}

std::string Vector3Variable::DefaultValueStr() {
    // Built by the same function as SaveValue's text, so the default goes through the same parsing
    // as a saved value.
    return JsonText(Engine::Vector3(0));
}

void Vector3Variable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetString(Name(), JsonText(Value()));
}

void Vector3Variable::LoadValue() {
    SavableVariable::LoadValue();
    SetValue(FromJsonText<Engine::Vector3>(
        Engine::Runtime::Current().GetSettings().GetString(Name(), DefaultValueStr())));
}

}  // namespace GameCore
