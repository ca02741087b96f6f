/*
 * Connects the input field on a component's own entity to events or to a text variable. Woken
 * finds the field, Enabled listens to its changes and Disabled stops, so Woken has to run before
 * Enabled. Each change then arrives in OnTextChanged, which either reports emptiness or stores the
 * text.
 */
#include "GameCore/Services/Widgets/InputFieldBinders.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {
namespace {

Engine::InputField* OwnField(Engine::Component& component) {
    return component.GetEntity().GetComponent<Engine::InputField>();
}

}  // namespace

void InputFieldEmptyValidator::Describe(Engine::Type<InputFieldEmptyValidator>& type) {
    using Self = InputFieldEmptyValidator;
    type.Field("_inputField", &Self::_inputField)
        .Field("_onEmpty", &Self::_onEmpty)
        .Field("_dontEmpty", &Self::_dontEmpty)
        .Field("_onIsEmpty", &Self::_onIsEmpty)
        .Field("_dontIsEmpty", &Self::_dontIsEmpty)
        .Operation("OnTextChanged", &Self::OnTextChanged);
}

// Replaces whatever field reference was read through Describe with the one on this entity.
void InputFieldEmptyValidator::Woken() {
    _inputField = OwnField(*this);
}

void InputFieldEmptyValidator::Enabled() {
    Checked(_inputField.Get()).OnValueChanged().AddListener(this, &InputFieldEmptyValidator::OnTextChanged);
}

void InputFieldEmptyValidator::Disabled() {
    if (_inputField)
        _inputField->OnValueChanged().RemoveListener(this, &InputFieldEmptyValidator::OnTextChanged);
}

// There is no trimming: "" fires _onEmpty, _onIsEmpty(true) and _dontIsEmpty(false), while a
// single space fires _dontEmpty, _onIsEmpty(false) and _dontIsEmpty(true).
void InputFieldEmptyValidator::OnTextChanged(std::string text) {
    const bool empty = text.empty();
    if (empty)
        _onEmpty.Invoke();
    else
        _dontEmpty.Invoke();
    _onIsEmpty.Invoke(empty);
    _dontIsEmpty.Invoke(!empty);
}

void InputFieldToStringVarible::Describe(Engine::Type<InputFieldToStringVarible>& type) {
    using Self = InputFieldToStringVarible;
    type.Field("_variable", &Self::_variable)
        .Field("_inputField", &Self::_inputField)
        .Operation("OnTextChanged", &Self::OnTextChanged);
}

void InputFieldToStringVarible::Woken() {
    _inputField = OwnField(*this);
}

void InputFieldToStringVarible::Enabled() {
    Checked(_inputField.Get()).OnValueChanged().AddListener(this, &InputFieldToStringVarible::OnTextChanged);
}

void InputFieldToStringVarible::Disabled() {
    if (_inputField)
        _inputField->OnValueChanged().RemoveListener(this, &InputFieldToStringVarible::OnTextChanged);
}

// The parameter is this call's own copy, so it can be moved into the variable, which must be set.
void InputFieldToStringVarible::OnTextChanged(std::string text) {
    Checked(_variable.Get()).SetValue(std::move(text));
}

}  // namespace GameCore
