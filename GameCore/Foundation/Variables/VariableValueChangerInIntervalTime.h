#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "Engine/Values/Math.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/References.h"

namespace GameCore {

namespace Stepping {
inline int Moved(int value, int change, int sign) {
    return IntegerMath::Add(value, IntegerMath::Multiply(sign, change));
}
inline float Moved(float value, float change, int sign) {
    return value + static_cast<float>(sign) * change;
}
}  // namespace Stepping

/// Every elapsed interval, changes a variable by a fixed amount until it is at the target, then
/// raises `_onReachedTargetValue` (every frame from then on with `Stop`; with `Continue` it steps
/// on past the target). Kept as authored data has it: `Increase` lowers the value and `Decrease`
/// raises it. Steps only while enabled; the elapsed time survives disabling.
template <class TVariable, class TReference>
class VariableValueChangerInIntervalTime : public Engine::Component {
public:
    enum class typeChange { Increase = 0, Decrease = 1 };
    enum class destinationType { Stop = 0, Continue = 1 };

    /// Registers the component and its two enumerations under `name`.
    static void RegisterAs(const std::string& name) {
        Engine::Enums::Add<typeChange>(
            name + ".typeChange", {{"Increase", typeChange::Increase}, {"Decrease", typeChange::Decrease}});
        Engine::Enums::Add<destinationType>(
            name + ".destinationType",
            {{"Stop", destinationType::Stop}, {"Continue", destinationType::Continue}});
        Engine::Register<VariableValueChangerInIntervalTime>(name);
    }

    static void Describe(Engine::Type<VariableValueChangerInIntervalTime>& type) {
        using Self = VariableValueChangerInIntervalTime;
        type.Field("_typeChange", &Self::_typeChange)
            .Field("_destinationType", &Self::_destinationType)
            .Field("_variable", &Self::_variable)
            .Field("_targetValue", &Self::_targetValue)
            .Field("_intervalTime", &Self::_intervalTime)
            .Field("_changeValue", &Self::_changeValue)
            .Field("_onReachedTargetValue", &Self::_onReachedTargetValue)
            .Property("isTargetVaue", &Self::isTargetVaue);
    }

    /// Whether the variable is approximately at the target, compared as floats.
    bool isTargetVaue() const {
        return Engine::Approximately(static_cast<float>(_variable->Value()),
                                     static_cast<float>(_targetValue.Value()));
    }

    void EveryFrame() override {
        if (elapsedTime < static_cast<float>(_intervalTime.Value())) {
            elapsedTime += Engine::Time::DeltaTime();
            return;
        }
        if (isTargetVaue()) {
            _onReachedTargetValue.Invoke();
            if (_destinationType == destinationType::Stop) return;
        }
        int sign = _typeChange == typeChange::Increase ? -1 : 1;
        _variable->SetValue(Stepping::Moved(_variable->Value(), _changeValue.Value(), sign));
        elapsedTime = 0;
        elapsedTime += Engine::Time::DeltaTime();
    }

private:
    typeChange _typeChange = typeChange::Increase;
    destinationType _destinationType = destinationType::Stop;
    Engine::Ref<TVariable> _variable;
    TReference _targetValue{0};
    TReference _intervalTime{1};  // seconds
    TReference _changeValue{1};
    WiredEvent _onReachedTargetValue;
    float elapsedTime = 0;  // seconds
};

using FloatVariableValueChangerInIntervalTime =
    VariableValueChangerInIntervalTime<FloatVariable, FloatReference>;
using IntVariableValueChangerInIntervalTime = VariableValueChangerInIntervalTime<IntVariable, IntReference>;

}  // namespace GameCore
