/*
 * Turns integer variables into label text. One component subscribes to a list of variables and
 * rebuilds the whole text on each change; the other keeps no subscription and writes only when Set
 * is called. Both look for a label on their own entity when they hold none.
 */
#include "GameCore/Services/Widgets/IntTextSetters.h"

#include "Engine/Core/Entity.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

void IntVariablesTextSetter::Describe(Engine::Type<IntVariablesTextSetter>& type) {
    using Self = IntVariablesTextSetter;
    type.Field("_textComponent", &Self::_textComponent)
        .Field("variables", &Self::variables)
        .Field("Format", &Self::Format)
        .Operation("SetVariables", &Self::SetVariables)
        .Operation("OnValueChanged", &Self::OnValueChanged);
}

void IntVariablesTextSetter::SetVariables(std::vector<Engine::Ref<IntVariable>> newVariables) {
    // The old variables are released before the list is replaced, since Unsubscribe walks the
    // current list; the other way round they would go on calling this component.
    Unsubscribe();
    variables = std::move(newVariables);
    Subscribe();
    OnValueChanged(0);
}

void IntVariablesTextSetter::OnValueChanged(int /*obj*/) {
    if (!_textComponent) _textComponent = GetEntity().GetComponent<Engine::Label>();
    // List order decides the placeholder: values 3 and 10 under "{0}/{1}" give "3/10". Every entry
    // must be set here, although Subscribe skips unset ones.
    std::vector<Engine::FormatArg> values;
    values.reserve(variables.size());
    for (const Engine::Ref<IntVariable>& variable : variables)
        values.emplace_back(Checked(variable.Get()).Value());
    const std::string text = Engine::FormatArgs(Engine::Culture::Current(), Format, values);
    if (_textComponent) _textComponent->SetText(text);
}

void IntVariablesTextSetter::Enabled() {
    Subscribe();
    // Changes made while disabled may have gone unheard, so the text is rebuilt at once; the 0 is
    // a dummy.
    OnValueChanged(0);
}

void IntVariablesTextSetter::Disabled() {
    Unsubscribe();
}

void IntVariablesTextSetter::Subscribe() {
    for (const Engine::Ref<IntVariable>& variable : variables)
        if (variable) variable->OnValueChanged.Add(this, &IntVariablesTextSetter::OnValueChanged);
}

void IntVariablesTextSetter::Unsubscribe() {
    for (const Engine::Ref<IntVariable>& variable : variables)
        if (variable) variable->OnValueChanged.Remove(this, &IntVariablesTextSetter::OnValueChanged);
}

void SetIntValueAsText::Describe(Engine::Type<SetIntValueAsText>& type) {
    using Self = SetIntValueAsText;
    type.Field("_text", &Self::_text)
        .Field("_foramt", &Self::_foramt)
        .Operation("Set", static_cast<void (Self::*)(IntVariable*)>(&Self::Set))
        .Operation("Set", static_cast<void (Self::*)(int)>(&Self::Set));
}

void SetIntValueAsText::Woken() {
    _text = GetEntity().GetComponent<Engine::Label>();
}

void SetIntValueAsText::Set(IntVariable* variable) {
    Set(Checked(variable).Value());
}

void SetIntValueAsText::Set(int value) {
    // Looked up here too, so that Set can work before Woken has run.
    if (!_text) _text = GetEntity().GetComponent<Engine::Label>();
    if (_text) _text->SetText(Engine::Format(_foramt, value));
}

}  // namespace GameCore
