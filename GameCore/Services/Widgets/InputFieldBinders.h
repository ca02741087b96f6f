#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/InputField.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/StringVariable.h"

namespace GameCore {

/// Tells, on each change of the field's text, whether it is now empty: `_onEmpty` or `_dontEmpty`,
/// then `_onIsEmpty(empty)` and `_dontIsEmpty(!empty)`, so a button can follow either way.
class InputFieldEmptyValidator : public Engine::Component {
public:
    static void Describe(Engine::Type<InputFieldEmptyValidator>& type);

    void OnTextChanged(std::string text);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

private:
    Engine::Ref<Engine::InputField> _inputField;
    WiredEvent _onEmpty;
    WiredEvent _dontEmpty;
    WiredEventBool _onIsEmpty;
    WiredEventBool _dontIsEmpty;
};

/// Writes each change of the field's text into a text variable (stored when it is savable).
class InputFieldToStringVarible : public Engine::Component {
public:
    static void Describe(Engine::Type<InputFieldToStringVarible>& type);

    void OnTextChanged(std::string text);

    void Woken() override;
    void Enabled() override;
    void Disabled() override;

private:
    Engine::Ref<StringVariable> _variable;
    Engine::Ref<Engine::InputField> _inputField;
};

}  // namespace GameCore
