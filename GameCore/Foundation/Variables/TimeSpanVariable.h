#pragma once
#include "Engine/Values/TimeSpan.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/CustomTimeSpan.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A time span in whole seconds, read from its editable mirror `CustomValue`. Stored as the
/// invariant text "[-][d.]hh:mm:ss[.fffffff]"; a text that does not parse reads as zero. Its
/// writes call `OnValueChanged` only: they neither raise the wired event nor save.
class TimeSpanVariable : public SavableVariable<Engine::TimeSpan> {
public:
    static void Describe(Engine::Type<TimeSpanVariable>& type);

    /// Rebuilt from the mirror at every read; no load first.
    Engine::TimeSpan Value() override;
    void SetValue(Engine::TimeSpan value) override;

    TimeSpanVariable* AddSeconds(int seconds);
    TimeSpanVariable* AddMinutes(int minutes);
    TimeSpanVariable* AddHours(int hours);
    TimeSpanVariable* Add(Engine::TimeSpan amount);
    void Subtract(Engine::TimeSpan amount) { SetValue(Value() - amount); }
    /// Never below zero.
    void SubtractToZero(Engine::TimeSpan amount);
    TimeSpanVariable* Reset();
    /// Ends at one second, not zero, after two writes.
    void ResetToZero();
    bool IsZero() { return Value().Ticks() == 0; }
    void ShowValue();

    void SaveValue() override;
    void LoadValue() override;
    /// Only when `ResetByDefault` is set: writes `CustomDefault`, then saves.
    void ResetDefault() override;
    WiredEventTimeSpan& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventTimeSpan onValueChanged;
    CustomTimeSpan CustomValue;
    CustomTimeSpan CustomDefault;
};

}  // namespace GameCore
