#pragma once
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace GameCore {

/// A bool stored as the integer 1 or 0; any other stored number, and a missing key, read false.
class BoolVariable : public SavableVariable<bool> {
public:
    static void Describe(Engine::Type<BoolVariable>& type);

    using SavableVariable::SetValue;
    void SetValue(BoolVariable* value) { SetValue(Checked(value).Value()); }
    void Toggle() { SetValue(!Value()); }

    void SaveValue() override;
    void LoadValue() override;
    WiredEventBool& _onValueChanged() override { return onValueChanged; }

    operator bool() { return Value(); }

private:
    WiredEventBool onValueChanged;
};

}  // namespace GameCore
