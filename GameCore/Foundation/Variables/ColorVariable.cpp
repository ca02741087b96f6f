/*
 * Keeps a colour as JSON text under the asset's name, and swaps a clear colour for white when the
 * asset is enabled.
 */
#include "GameCore/Foundation/Variables/ColorVariable.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/JsonText.h"

namespace GameCore {

void ColorVariable::Describe(Engine::Type<ColorVariable>& type) {
    type.Base<SavableVariable<Engine::Color>>()
        .Field("onValueChanged", &ColorVariable::onValueChanged)
        .Operation("SetValue", &ColorVariable::SetValue);
}

std::string ColorVariable::DefaultValueStr() {
    return JsonText(Engine::Color::White);
}

// Nearly transparent black counts too: colours compare approximately.
void ColorVariable::Enabled() {
    if (Engine::Approximately(Value(), Engine::Color::Clear)) {
        // The default changes along with the value, so the two agree afterwards.
        defaultValue = Engine::Color::White;
        SetValue(Engine::Color::White);
    }
}

void ColorVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetString(Name(), JsonText(Value()));
}

void ColorVariable::LoadValue() {
    SavableVariable::LoadValue();
    // The fallback is JSON text, not a colour, so a missing key takes the same parsing path as a
    // stored value.
    SetValue(FromJsonText<Engine::Color>(
        Engine::Runtime::Current().GetSettings().GetString(Name(), DefaultValueStr())));
}

}  // namespace GameCore
