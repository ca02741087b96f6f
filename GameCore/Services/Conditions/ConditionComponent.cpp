/*
 * Turns a yes-or-no answer into wired events. Enabling and the plain `DoCondition` both lead to
 * the overload taking a bool, which raises the events and, with `debug` on, gathers one log entry
 * along the way.
 */
#include "GameCore/Services/Conditions/ConditionComponent.h"

#include "Engine/Log/Log.h"
#include "GameCore/Services/Conditions/ConditionDebug.h"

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
    // Needs `condition` to be set, while the overload taking a bool works without one.
    DoCondition(condition->Value());
}

void ConditionComponent::DoCondition(bool value) {
    std::string text;
    if (debug) {
        // A value wired in directly may come without a condition set.
        const std::string name = condition ? condition->Name() : "null";
        text = "Condition " + DebugStringExtensions::asset(name) + " is " +
               ConditionDebug::Verdict(value, "True", "False") + " \n";
    }
    // Kept by reference so that the log below lists the handlers of the very event that was
    // raised.
    const WiredEvent& raised = value ? onTrue : onFalse;
    raised.Invoke();
    if (debug) text += ConditionDebug::Raised(raised);
    onCondition.Invoke(value);
    onInverseCondition.Invoke(!value);
    // Written last, so anything the handlers log appears before this entry.
    if (debug) Engine::Log::Info(text, Path());
}

}  // namespace GameCore
