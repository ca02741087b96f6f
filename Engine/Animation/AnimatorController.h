#pragma once
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Core/Asset.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// A value an animator's transitions test. A trigger is a bool that a transition using it resets.
struct AnimatorParameter {
    enum class Kind { Float, Int, Bool, Trigger };
    std::string name;
    Kind type = Kind::Float;
    float value = 0;  // the starting value; for a bool or a trigger, anything but 0 is true

    static void Describe(Type<AnimatorParameter>& type);
};

/// One test of a transition. Bools and triggers use If and IfNot; numbers compare with `threshold`.
struct AnimatorCondition {
    enum class Mode { If, IfNot, Greater, Less, Equals, NotEqual };
    std::string parameter;
    Mode mode = Mode::If;
    float threshold = 0;

    static void Describe(Type<AnimatorCondition>& type);
};

/// A state plays one clip of the model, at a speed, once or looping, and may add events of its own to
/// the clip's.
struct AnimatorState {
    std::string name;
    std::string clip;
    float speed = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;

    static void Describe(Type<AnimatorState>& type);
};

/// A way from one state (or from any, when `from` is "Any") to another, taken when every condition
/// holds and, with `hasExitTime`, once the state has played `exitTime` of its clip (1 is its whole
/// length, 2 twice round a loop). One without conditions waits for its exit time. It cross-fades over
/// `fade` seconds.
struct AnimatorTransition {
    std::string from;
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;
    float fade = 0.25f;

    static void Describe(Type<AnimatorTransition>& type);
};

/// The states an Animator moves through and the parameters that move it, written as an asset:
///
///     AnimatorController:
///       parameters: [{name: Speed, type: Float}, {name: Attack, type: Trigger}]
///       states: [{name: Idle, clip: Idle}, {name: Attack, clip: Attack, loop: false}]
///       transitions:
///         - {from: Any, to: Attack, conditions: [{parameter: Attack}], fade: 0.1}
///         - {from: Attack, to: Idle, hasExitTime: true, exitTime: 0.95}
///       defaultState: Idle        # the first state when left out
class AnimatorController : public Asset {
public:
    static void Describe(Type<AnimatorController>& type);
    static void RegisterEnums();

    /// Logs the transitions and conditions that name states or parameters it does not have.
    void Validated() override;

    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    const std::vector<AnimatorState>& States() const { return _states; }
    const std::vector<AnimatorTransition>& Transitions() const { return _transitions; }
    const std::string& DefaultState() const { return _defaultState; }

    void SetParameters(std::vector<AnimatorParameter> parameters) { _parameters = std::move(parameters); }
    void SetStates(std::vector<AnimatorState> states) { _states = std::move(states); }
    void SetTransitions(std::vector<AnimatorTransition> transitions) {
        _transitions = std::move(transitions);
    }
    void SetDefaultState(std::string state) { _defaultState = std::move(state); }

private:
    std::vector<AnimatorParameter> _parameters;
    std::vector<AnimatorState> _states;
    std::vector<AnimatorTransition> _transitions;
    std::string _defaultState;
};

}  // namespace Engine
