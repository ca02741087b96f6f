#pragma once
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

class IntVariable;

/// A float; a missing key reads the default value.
class FloatVariable : public SavableVariable<float> {
public:
    static void Describe(Engine::Type<FloatVariable>& type);

    using SavableVariable::SetValue;
    void SetValue(FloatVariable* value) { SetValue(Checked(value).Value()); }
    void ApplyChange(float amount) { SetValue(Value() + amount); }
    void ApplyChange(FloatVariable* amount) { SetValue(Value() + Checked(amount).Value()); }
    /// Clamp the held value with no notification and no save; the next save stores it.
    void Clamp(float min, float max);
    void Clamp01() { Clamp(0, 1); }

    // The value is a fraction: none of these divides by 100. The integer forms truncate toward zero.
    float AsPercent(FloatVariable* otherVariable) { return Checked(otherVariable).Value() * Value(); }
    float AsPercent(float otherValue) { return Value() * otherValue; }
    int AsPercent(IntVariable* otherVariable);
    int AsPercent(int otherValue);

    operator float() { return Value(); }

    void SaveValue() override;
    void LoadValue() override;
    WiredEventFloat& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventFloat onValueChanged;
};

}  // namespace GameCore
