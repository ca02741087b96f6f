/*
 * Keeps a time span in two forms: `CustomValue`, which reads are built from, and `_value`, which
 * saves are taken from. Writes and loads set both, so neither form lags behind the other. The Add
 * and Subtract operations read through Value() and write through SetValue(), so each one notifies
 * the `OnValueChanged` handlers. Storing happens separately, through SaveValue().
 */
#include "GameCore/Foundation/Variables/TimeSpanVariable.h"

#include "Engine/Runtime/Runtime.h"

namespace GameCore {

void TimeSpanVariable::Describe(Engine::Type<TimeSpanVariable>& type) {
    using Self = TimeSpanVariable;
    type.Base<SavableVariable<Engine::TimeSpan>>()
        .Field("onValueChanged", &Self::onValueChanged)
        .Field("CustomValue", &Self::CustomValue)
        .Field("CustomDefault", &Self::CustomDefault)
        .Operation("AddSeconds", &Self::AddSeconds)
        .Operation("AddMinutes", &Self::AddMinutes)
        .Operation("AddHours", &Self::AddHours)
        .Operation("Add", &Self::Add)
        .Operation("Subtract", &Self::Subtract)
        .Operation("SubtractToZero", &Self::SubtractToZero)
        .Operation("Reset", &Self::Reset)
        .Operation("ResetToZero", &Self::ResetToZero)
        .Property("IsZero", &Self::IsZero)
        .Operation("ShowValue", &Self::ShowValue);
}

Engine::TimeSpan TimeSpanVariable::Value() {
    // Refreshes the held value too, so a save that follows a read stores what the mirror gave.
    _value = CustomValue.ToTimeSpan();
    return _value;
}

void TimeSpanVariable::SetValue(Engine::TimeSpan value) {
    CustomValue = CustomTimeSpan::From(value);
    _value = value;
    // Marks the value as loaded, so that Enabled() does not put the stored text over this write.
    Loaded = true;
    OnValueChanged.Invoke(value);
}

TimeSpanVariable* TimeSpanVariable::AddSeconds(int seconds) {
    return Add(Engine::TimeSpan(0, 0, seconds));
}

TimeSpanVariable* TimeSpanVariable::AddMinutes(int minutes) {
    return Add(Engine::TimeSpan(0, minutes, 0));
}

TimeSpanVariable* TimeSpanVariable::AddHours(int hours) {
    return Add(Engine::TimeSpan(hours, 0, 0));
}

TimeSpanVariable* TimeSpanVariable::Add(Engine::TimeSpan amount) {
    SetValue(Value() + amount);
    return this;
}

void TimeSpanVariable::SubtractToZero(Engine::TimeSpan amount) {
    Engine::TimeSpan now = Value();
    // From 5 seconds, taking 3 leaves 2, while taking 5 or 8 gives zero.
    SetValue(amount < now ? now - amount : Engine::TimeSpan::Zero);
}

TimeSpanVariable* TimeSpanVariable::Reset() {
    SetValue(Engine::TimeSpan::Zero);
    return this;
}

void TimeSpanVariable::ResetToZero() {
    SetValue(Engine::TimeSpan::Zero);
    AddSeconds(1);
}

void TimeSpanVariable::ShowValue() {
    Engine::Log::Info(Value().ToString(), Path());
}

// The held value: what was last written, with its fraction, until a read rebuilds it.
void TimeSpanVariable::SaveValue() {
    Engine::Runtime::Current().GetSettings().SetString(Name(), _value.ToString());
}

void TimeSpanVariable::LoadValue() {
    SavableVariable::LoadValue();
    std::string text =
        Engine::Runtime::Current().GetSettings().GetString(Name(), Engine::TimeSpan::Zero.ToString());
    Engine::TimeSpan loaded;
    if (!Engine::TimeSpan::TryParse(text, loaded)) loaded = Engine::TimeSpan::Zero;
    // Both forms are set directly, so a load notifies nobody; without the mirror, the next read
    // would bring back the old value.
    _value = loaded;
    CustomValue = CustomTimeSpan::From(loaded);
}

void TimeSpanVariable::ResetDefault() {
    if (!ResetByDefault) return;
    // The default comes from the editable `CustomDefault`, not from the base's `defaultValue`.
    SetValue(CustomDefault.ToTimeSpan());
    // Needed because this type's SetValue does not save; it stores even when the variable is not
    // savable.
    SaveValue();
}

}  // namespace GameCore
