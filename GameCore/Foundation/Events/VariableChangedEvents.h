#pragma once
#include "Engine/Core/Callback.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "GameCore/Foundation/Variables/FloatVariable.h"
#include "GameCore/Foundation/Variables/IntVariable.h"

namespace GameCore {

/// While enabled, answers every write of the variable (also one of the same value) with the value,
/// turned over when `Inverse` is set; with `updateOnEnable` also once when enabled.
class OnBoolVariableChanged : public Engine::Component {
public:
    static void Describe(Engine::Type<OnBoolVariableChanged>& type);
    void Enabled() override;
    void Disabled() override;

    void OnInvoke(bool value);

private:
    Engine::Ref<BoolVariable> _variable;
    WiredEventBool _action;
    bool _updateOnEnable = false;
    bool _inverse = false;
    bool _debug = false;
};

/// While enabled, passes every write of the variable to its action.
template <class TVariable, class TValue>
class OnVariableChanged : public Engine::Component {
public:
    template <class T>
    static void Describe(Engine::Type<T>& type) {
        type.Field("variable", &OnVariableChanged::_variable).Field("action", &OnVariableChanged::_action);
    }

    void Enabled() override {
        _handler = _variable->OnValueChanged.Add(this, [this](TValue value) { _action.Invoke(value); });
    }
    void Disabled() override {
        if (_variable) _variable->OnValueChanged.Remove(_handler);
    }

private:
    Engine::Ref<TVariable> _variable;
    Engine::WiredEvent<TValue> _action;
    typename Engine::Callback<TValue>::HandlerId _handler = 0;
};

using OnFloatVariableChanged = OnVariableChanged<FloatVariable, float>;
using OnIntVariableChanged = OnVariableChanged<IntVariable, int>;

}  // namespace GameCore
