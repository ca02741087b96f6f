/*
 * Holds a date-time twice, in the editable fields of customValue and in _value. Value() rebuilds
 * _value from the fields, so an edit to the fields wins at the next read; writes and loads set
 * both.
 */
#include "GameCore/Foundation/Variables/DateTimeVariable.h"

#include "Engine/Runtime/Runtime.h"
#include "GameCore/Foundation/Variables/LocalNow.h"

namespace GameCore {

void DateTimeVariable::Describe(Engine::Type<DateTimeVariable>& type) {
    using Self = DateTimeVariable;
    type.Base<SavableVariable<Engine::DateTime>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("customValue", &Self::customValue)
        .Field("CustomDefault", &Self::CustomDefault)
        .Operation("SetValueAsNow", &Self::SetValueAsNow)
        .Property("isNew", &Self::isNew)
        .Operation("ShowValue", &Self::ShowValue);
}

std::unique_ptr<DateTimeVariable> DateTimeVariable::FromValue(const Engine::DateTime& value) {
    auto variable = std::make_unique<DateTimeVariable>();
    variable->SetValue(value);
    return variable;
}

Engine::DateTime DateTimeVariable::Value() {
    // An impossible date in the mirror throws before the assignment, so _value keeps its earlier
    // content. ShowValue and SaveValue read through here and can throw as well.
    _value = customValue.ToDateTime();
    return _value;
}

void DateTimeVariable::SetValue(Engine::DateTime value) {
    customValue = CustomDateTime::From(value);
    // Keeps the milliseconds the mirror dropped: 10:00:00.750 stays so in _value until the next
    // Value() cuts it to 10:00:00.
    _value = value;
    Loaded = true;
    OnValueChanged.Invoke(value);
}

void DateTimeVariable::SetValueAsNow() {
    SetValue(LocalNow());
}

std::string DateTimeVariable::strDeafultValue() {
    return Engine::DateTime::MinValue.ToString(Engine::Culture::Invariant());
}

void DateTimeVariable::ShowValue() {
    Engine::Log::Info(Value().ToString(), Path());
}

void DateTimeVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetString(Name(),
                                                       Value().ToString(Engine::Culture::Invariant()));
}

void DateTimeVariable::LoadValue() {
    SavableVariable::LoadValue();
    std::string text = Engine::Runtime::Current().GetSettings().GetString(Name(), strDeafultValue());
    Engine::DateTime loaded;
    if (!Engine::DateTime::TryParse(text, Engine::Culture::Invariant(), loaded))
        loaded = Engine::DateTime::MinValue;
    _value = loaded;
    // The mirror must follow _value, or the next Value() would bring the old fields back.
    customValue = CustomDateTime::From(loaded);
}

void DateTimeVariable::ResetDefault() {
    if (!ResetByDefault) return;
    SetValue(CustomDefault.ToDateTime());
    // SetValue does not save, so this call stores the default. An impossible CustomDefault throws
    // earlier, leaving both the value and the stored text unchanged.
    SaveValue();
}

}  // namespace GameCore
