#pragma once
#include <memory>
#include <string>

#include "Engine/Values/DateTime.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/CustomDateTime.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A date-time in whole seconds, read from its editable mirror `customValue`. Stored as the
/// invariant culture's general text, so a save reads back under any language; a text that does
/// not parse reads as the zero date-time. Its writes call `OnValueChanged` only: they neither raise
/// the wired event nor save.
class DateTimeVariable : public SavableVariable<Engine::DateTime> {
public:
    static void Describe(Engine::Type<DateTimeVariable>& type);

    /// A new variable that is no asset of the database and never saved, holding a date-time.
    static std::unique_ptr<DateTimeVariable> FromValue(const Engine::DateTime& value);

    /// Rebuilt from the mirror at every read; no load first.
    Engine::DateTime Value() override;
    void SetValue(Engine::DateTime value) override;
    void SetValueAsNow();
    /// Whether the held value is the zero date-time.
    bool isNew() const { return _value == Engine::DateTime::MinValue; }
    /// The stored text of the zero date-time.
    static std::string strDeafultValue();
    void ShowValue();
    /// The held value, as last written, loaded or read.
    operator Engine::DateTime() const { return _value; }

    void SaveValue() override;
    void LoadValue() override;
    /// Only when `ResetByDefault` is set: writes `CustomDefault`, then saves.
    void ResetDefault() override;
    WiredEventDateTime& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventDateTime onValueChanged;
    CustomDateTime customValue;
    CustomDateTime CustomDefault;
};

}  // namespace GameCore
