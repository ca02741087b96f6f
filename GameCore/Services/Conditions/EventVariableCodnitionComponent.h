#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Log/Log.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/Conditions/ConditionDebug.h"

namespace GameCore {

/// Compares each arriving value with the current value of a variable asset and raises `onTrue` or
/// `onFalse`, every time. A kind is one line: a using of this template, registered under its name.
template <class ValueType, class VariableType>
class EventVariableCodnitionComponent : public Engine::Component {
public:
    static void Describe(Engine::Type<EventVariableCodnitionComponent>& type) {
        type.Field("variable", &EventVariableCodnitionComponent::variable)
            .Field("onTrue", &EventVariableCodnitionComponent::onTrue)
            .Field("onFalse", &EventVariableCodnitionComponent::onFalse)
            .Field("debug", &EventVariableCodnitionComponent::debug)
            .Operation("DoCondition", &EventVariableCodnitionComponent::DoCondition);
    }

    /// Throws DeadReference when no variable is set.
    void DoCondition(ValueType v) {
        const bool result = v == variable->Value();
        std::string text;
        if (debug) text = ConditionDebug::Comparison(variable->Name(), result, PayloadText(v));
        const WiredEvent& raised = result ? onTrue : onFalse;
        raised.Invoke();
        if (debug) Engine::Log::Info(text + ConditionDebug::Raised(raised), Path());
    }

private:
    Engine::Ref<VariableType> variable;
    WiredEvent onTrue;
    WiredEvent onFalse;
    bool debug = false;
};

}  // namespace GameCore
