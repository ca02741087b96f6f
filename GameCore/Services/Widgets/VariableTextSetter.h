/*
 * Puts the value of one variable on labels as formatted text. Enabled subscribes and shows the
 * current value at once; a change then passes through Changed to the virtual OnValueChanged, which
 * formats it and hands it to SetText. The classes at the end fix the template arguments for int,
 * string, float and time span and add no behaviour of their own.
 */
#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/UI/Label.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "GameCore/Foundation/Variables/StringVariable.h"
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"

namespace GameCore {

/// Shows a variable through `stringFormat` ("{0}" by default) on a rich label, a plain label or
/// both, following each change while enabled. The labels are found on the entity when unset.
template <class TVariable, class TValue>
class VariableTextSetter : public Engine::Component {
public:
    static void Describe(Engine::Type<VariableTextSetter>& type) {
        using Self = VariableTextSetter;
        type.Field("variable", &Self::variable)
            .Field("_textRich", &Self::_textRich)
            .Field("_textuigui", &Self::_textuigui)
            .Field("stringFormat", &Self::stringFormat)
            .Field("updateInEditor", &Self::updateInEditor)
            .Operation("SetVariavle", &Self::SetVariavle)
            .Operation("OnValueChanged", &Self::OnValueChanged)
            .Property("text", &Self::text, &Self::SetText)
            .Property("textRich", &Self::textRich)
            .Property("textuigui", &Self::textuigui);
    }

    /// Takes effect at the next enable: the subscription follows the variable held then.
    void SetVariavle(TVariable* newVariable) { variable = newVariable; }

    // The rich label wins when both exist; with neither, the result is an empty string.
    virtual std::string text() {
        if (Engine::Label* rich = textRich()) return rich->Text();
        if (Engine::Label* plain = textuigui()) return plain->Text();
        return {};
    }
    // Writes to both labels. When both are unset, Found fills each from the same search on the
    // entity, so one label can get the same text twice.
    virtual void SetText(std::string value) {
        if (Engine::Label* rich = textRich()) rich->SetText(value);
        if (Engine::Label* plain = textuigui()) plain->SetText(value);
    }
    virtual void OnValueChanged(TValue value) { SetText(Engine::Format(stringFormat, value)); }

    Engine::Label* textRich() { return Found(_textRich); }
    Engine::Label* textuigui() { return Found(_textuigui); }

    void Enabled() override {
        if (!variable) return;
        // Remembered apart from `variable`: enabled on A and then given B by SetVariavle, the
        // component still hears A, Disabled releases A, and the next Enabled follows B.
        _subscribed = variable;
        _subscribed->OnValueChanged.Add(this, &VariableTextSetter::Changed);
        OnValueChanged(variable->Value());
    }
    void Disabled() override {
        if (_subscribed) _subscribed->OnValueChanged.Remove(this, &VariableTextSetter::Changed);
        // Cleared so that a second Disabled, or one after an Enabled without a variable, has
        // nothing to remove.
        _subscribed = nullptr;
    }

protected:
    Engine::Ref<TVariable> variable;
    Engine::Ref<Engine::Label> _textRich;
    Engine::Ref<Engine::Label> _textuigui;
    std::string stringFormat = "{0}";
    bool updateInEditor = false;

private:
    using Payload = typename TVariable::Payload;
    // Subscribed in place of OnValueChanged: it takes the variable's own Payload type and lets the
    // call convert to TValue where the two differ.
    void Changed(Payload value) { OnValueChanged(value); }
    // Takes the member by reference, so a label found once is stored and the search is not
    // repeated. After destruction it returns null, which makes SetText do nothing and text()
    // return an empty string.
    Engine::Label* Found(Engine::Ref<Engine::Label>& label) {
        if (IsDestroyed()) return nullptr;
        if (!label) label = GetEntity().GetComponent<Engine::Label>();
        return label.Get();
    }

    // The variable subscribed to at the last enable, so a swap meanwhile unsubscribes the right one.
    Engine::Ref<TVariable> _subscribed;
};

class IntVariableTextSetter : public VariableTextSetter<IntVariable, int> {
public:
    static void Describe(Engine::Type<IntVariableTextSetter>& type) {
        type.Base<VariableTextSetter<IntVariable, int>>();
    }
};

class StringVariableTextSetter : public VariableTextSetter<StringVariable, std::string> {
public:
    static void Describe(Engine::Type<StringVariableTextSetter>& type) {
        type.Base<VariableTextSetter<StringVariable, std::string>>();
    }
};

class TextFlaotVariableSetter : public VariableTextSetter<FloatVariable, float> {
public:
    static void Describe(Engine::Type<TextFlaotVariableSetter>& type) {
        type.Base<VariableTextSetter<FloatVariable, float>>();
    }
};

class TimeSpanVariablesSetter : public VariableTextSetter<TimeSpanVariable, Engine::TimeSpan> {
public:
    static void Describe(Engine::Type<TimeSpanVariablesSetter>& type) {
        type.Base<VariableTextSetter<TimeSpanVariable, Engine::TimeSpan>>();
    }
};

}  // namespace GameCore
