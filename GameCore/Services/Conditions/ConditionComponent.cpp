#include "GameCore/Services/Conditions/ConditionComponent.h"

namespace GameCore {

void ConditionComponent::Describe(Engine::Type<ConditionComponent>& type) {
    type.Field("condition", &ConditionComponent::condition)
        .Field("doConditonOnEnable", &ConditionComponent::doConditonOnEnable)
        .Field("onTrue", &ConditionComponent::onTrue)
        .Field("onFalse", &ConditionComponent::onFalse)
        .Field("onCondition", &ConditionComponent::onCondition)
        .Field("onInverseCondition", &ConditionComponent::onInverseCondition)
        .Field("debug", &ConditionComponent::debug)
        .Operation("DoCondition",
                   static_cast<void (ConditionComponent::*)()>(&ConditionComponent::DoCondition))
        .Operation("DoCondition",
                   static_cast<void (ConditionComponent::*)(bool)>(&ConditionComponent::DoCondition));
}

void ConditionComponent::Enabled() {
    if (doConditonOnEnable) DoCondition();
}

void ConditionComponent::DoCondition() {
    DoCondition(condition->Value());
}

void ConditionComponent::DoCondition(bool value) {
    const WiredEvent& raised = value ? onTrue : onFalse;
    raised.Invoke();
    onCondition.Invoke(value);
    onInverseCondition.Invoke(!value);
}

}  // namespace GameCore
