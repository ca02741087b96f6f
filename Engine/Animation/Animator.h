#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Engine/Animation/AnimatorController.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"

namespace Engine {

struct ModelData;
class StateBehaviour;

/// Plays the clips of the model on its entity (the nearest Model here or above) through the states
/// of a controller, advanced in the frame's animation step by scaled time:
///
///     - Model: {path: Models/Alpaca}
///     - Animator: {controller: $Models/AlpacaAnimator}
///
/// Without a controller every clip is a looping state of its own name, and the first plays.
/// States and parameters are named by text or by StringToHash of their names. Clip events call an
/// operation of that name on the entity's components; StateBehaviour components are told of states.
class Animator : public Component {
public:
    static void Describe(Type<Animator>& type);
    /// The hash that names states and parameters: the same text gives the same number in every run.
    static int StringToHash(std::string_view name);

    Animator() = default;
    /// A copy keeps the settings and binds afresh to its own entities.
    Animator(const Animator& other)
        : Component(other), _controller(other._controller), _speed(other._speed) {}

    void Enabled() override;
    void Disabled() override;

    /// Moves the states on by `deltaSeconds` (before this animator's speed) and poses the joints.
    void Advance(float deltaSeconds);

    /// Starts a state from its beginning at once.
    void Play(int stateHash);
    void Play(const std::string& state) { Play(StringToHash(state)); }
    /// Fades from the playing state into another over `fadeSeconds`.
    void CrossFade(int stateHash, float fadeSeconds);
    void CrossFade(const std::string& state, float fadeSeconds) {
        CrossFade(StringToHash(state), fadeSeconds);
    }

    void SetTrigger(int hash);
    void SetTrigger(const std::string& name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int hash);
    void ResetTrigger(const std::string& name) { ResetTrigger(StringToHash(name)); }
    void SetBool(int hash, bool value);
    void SetBool(const std::string& name, bool value) { SetBool(StringToHash(name), value); }
    void SetFloat(int hash, float value);
    void SetFloat(const std::string& name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(int hash, int value);
    void SetInteger(const std::string& name, int value) { SetInteger(StringToHash(name), value); }
    bool GetBool(int hash) const;
    bool GetBool(const std::string& name) const { return GetBool(StringToHash(name)); }
    float GetFloat(int hash) const;
    float GetFloat(const std::string& name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(int hash) const;
    int GetInteger(const std::string& name) const { return GetInteger(StringToHash(name)); }
    bool HasParameter(int hash) const { return _parameterOf.contains(hash); }

    /// Finds the joints, clips and behaviours again (after the model's entities changed), puts the
    /// joints back at rest, and starts over from the default state with the starting parameters.
    void Rebind();

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    const AnimatorController* Controller() const { return _controller.Get(); }
    /// Takes effect from the next advance, which binds afresh.
    void SetController(AnimatorController* controller);

    /// The hash of the playing state (the one faded into, during a fade), or 0.
    int CurrentStateHash() const;
    const std::string& CurrentStateName() const;
    /// How far the playing state is through its clip: 1 at its end, 2 at the end of a second loop.
    float NormalizedTime() const;
    bool IsInTransition() const { return _fadeDuration > 0; }
    /// How much the playing state counts in the pose: below 1 during a fade.
    float CurrentWeight() const;

private:
    struct Playback {
        int state = -1;
        std::shared_ptr<const AnimationClip> clip;
        float time = 0;             // seconds played, unbounded for loops
        bool fresh = true;          // events at time 0 still due
        std::vector<int> bindings;  // per channel of the clip: index into _bindings, or -1
    };
    struct Binding {
        Ref<Transform> transform;
        glm::vec3 position{0};
        glm::quat rotation{1, 0, 0, 0};
        glm::vec3 scale{1};
    };
    struct Pose {
        glm::vec3 position;
        glm::quat rotation;
        glm::vec3 scale;
    };

    void Bind();
    void Unbind();
    int StateIndex(int hash) const;
    void Enter(int state, float fadeSeconds);
    Playback Start(int state);
    bool Check(const AnimatorTransition& transition) const;
    void TakeTransitions();
    void FireEvents(Playback& playback, float from, float to);
    void CallEvent(const AnimationEvent& event, const std::string& clip);
    void Sample(const Playback& playback, std::vector<Pose>& poses) const;
    void ApplyPose();
    void Tell(int state, const char* what, const std::function<void(StateBehaviour&, int)>& call);
    void TellEnter(int state);
    void TellExit(int state);
    void TellUpdate(int state, float deltaSeconds);
    int ParameterIndex(int hash, const char* kind) const;

    Ref<AnimatorController> _controller;
    float _speed = 1;

    bool _bound = false;
    std::shared_ptr<const ModelData> _model;
    std::vector<AnimatorState> _states;
    std::vector<int> _stateHashes;
    std::vector<AnimatorTransition> _transitions;
    std::vector<AnimatorParameter> _parameters;
    std::vector<float> _values;
    std::unordered_map<int, size_t> _parameterOf;
    std::vector<Binding> _bindings;
    std::vector<std::string> _targetNames;  // one per binding
    std::vector<Ref<StateBehaviour>> _behaviours;
    Playback _current, _previous;
    float _fade = 0, _fadeDuration = 0;
    std::vector<Pose> _posesA, _posesB;
};

}  // namespace Engine
