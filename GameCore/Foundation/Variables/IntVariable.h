#pragma once
#include <string>

#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/IntegerMath.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A 32-bit integer; a missing key reads the default value. The coin balance is one.
class IntVariable : public SavableVariable<int> {
public:
    static void Describe(Engine::Type<IntVariable>& type);

    using SavableVariable::SetValue;
    void SetValue(IntVariable* value) { SetValue(Checked(value).Value()); }
    /// Truncates toward zero.
    void SetValue(float value) { SetValue(IntegerMath::Truncate(value)); }
    IntVariable* Init(int value) {
        SetValue(value);
        return this;
    }
    void ApplyChange(int amount) { SetValue(IntegerMath::Add(amount, Value())); }
    void ApplyChange(IntVariable* amount) { SetValue(IntegerMath::Add(Value(), Checked(amount).Value())); }
    void Increment() { SetValue(IntegerMath::Add(Value(), 1)); }
    void Decrement() { SetValue(IntegerMath::Subtract(Value(), 1)); }

    bool IsZero() { return Value() == 0; }
    float AsFloat() { return static_cast<float>(Value()); }
    /// The value plus or minus an amount; the variable stays as it is.
    int operator+(int amount) { return IntegerMath::Add(Value(), amount); }
    int operator-(int amount) { return IntegerMath::Subtract(Value(), amount); }
    operator int() { return Value(); }
    /// "Name (GameCore.IntVariable) 42".
    std::string ToString();

    void SaveValue() override;
    void LoadValue() override;
    WiredEventInt& _onValueChanged() override { return onValueChanged; }

private:
    WiredEventInt onValueChanged;
};

}  // namespace GameCore
