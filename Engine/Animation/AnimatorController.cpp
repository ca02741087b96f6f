/*
 * Maps the controller's data to the text keys used in asset files and checks that the names inside
 * it agree. The Describe functions pair each key with a member, so renaming a key changes what
 * data must write while renaming a member does not. Transitions point at states and parameters by
 * name, not by index, so a typo is still well-formed data. Validated looks those names up and only
 * logs a mismatch, leaving the controller unchanged.
 */
#include "Engine/Animation/AnimatorController.h"

#include <algorithm>

#include "Engine/Data/Enums.h"
#include "Engine/Log/Log.h"

namespace Engine {

void AnimatorParameter::Describe(Type<AnimatorParameter>& type) {
    type.Field("name", &AnimatorParameter::name)
        .Field("type", &AnimatorParameter::type)
        .Field("value", &AnimatorParameter::value);
}

void AnimatorCondition::Describe(Type<AnimatorCondition>& type) {
    type.Field("parameter", &AnimatorCondition::parameter)
        .Field("mode", &AnimatorCondition::mode)
        .Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorState::Describe(Type<AnimatorState>& type) {
    type.Field("name", &AnimatorState::name)
        .Field("clip", &AnimatorState::clip)
        .Field("speed", &AnimatorState::speed)
        .Field("loop", &AnimatorState::loop)
        .Field("events", &AnimatorState::events);
}

void AnimatorTransition::Describe(Type<AnimatorTransition>& type) {
    type.Field("from", &AnimatorTransition::from)
        .Field("to", &AnimatorTransition::to)
        .Field("conditions", &AnimatorTransition::conditions)
        .Field("hasExitTime", &AnimatorTransition::hasExitTime)
        .Field("exitTime", &AnimatorTransition::exitTime)
        .Field("fade", &AnimatorTransition::fade);
}

void AnimatorController::Describe(Type<AnimatorController>& type) {
    type.Field("parameters", &AnimatorController::_parameters)
        .Field("states", &AnimatorController::_states)
        .Field("transitions", &AnimatorController::_transitions)
        .Field("defaultState", &AnimatorController::_defaultState);
}

// The strings are the spellings for data; a new enumerator needs its own pair here to get one.
void AnimatorController::RegisterEnums() {
    using Kind = AnimatorParameter::Kind;
    Enums::Add<Kind>(
        "Engine.AnimatorParameter.Kind",
        {{"Float", Kind::Float}, {"Int", Kind::Int}, {"Bool", Kind::Bool}, {"Trigger", Kind::Trigger}});
    using Mode = AnimatorCondition::Mode;
    Enums::Add<Mode>("Engine.AnimatorCondition.Mode", {{"If", Mode::If},
                                                       {"IfNot", Mode::IfNot},
                                                       {"Greater", Mode::Greater},
                                                       {"Less", Mode::Less},
                                                       {"Equals", Mode::Equals},
                                                       {"NotEqual", Mode::NotEqual}});
}

// Both lookups compare exact text and stop at the first match, so duplicate names pass unreported.
void AnimatorController::Validated() {
    auto hasState = [this](const std::string& name) {
        return std::any_of(_states.begin(), _states.end(),
                           [&](const AnimatorState& s) { return s.name == name; });
    };
    auto hasParameter = [this](const std::string& name) {
        return std::any_of(_parameters.begin(), _parameters.end(),
                           [&](const AnimatorParameter& p) { return p.name == name; });
    };
    // An empty default is legal, as it means the first state.
    if (!_defaultState.empty() && !hasState(_defaultState))
        Log::Error("the default state '" + _defaultState + "' is not one of the states", Path());
    for (const AnimatorTransition& t : _transitions) {
        // "Any" is exempt only as a source and only in this spelling: `from: any` is looked up as
        // a state, and so is `to: Any`.
        if (t.from != "Any" && !hasState(t.from))
            Log::Error("a transition leaves a missing state '" + t.from + "'", Path());
        if (!hasState(t.to)) Log::Error("a transition goes to a missing state '" + t.to + "'", Path());
        // Conditions are checked even when the states are missing, so one transition with two bad
        // ends and two unknown parameters logs four errors.
        for (const AnimatorCondition& c : t.conditions)
            if (!hasParameter(c.parameter))
                Log::Error("a transition tests a missing parameter '" + c.parameter + "'", Path());
    }
}

}  // namespace Engine
