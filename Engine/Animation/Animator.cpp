/*
 * Plays a model's clips as a machine of named states, blends two of them during a fade and writes
 * the pose into the transforms below the entity. Bind copies the controller's data and finds the
 * nodes; it runs at first use. Each frame Advance moves the playback times, fires the events
 * passed, ends a finished fade, looks for a transition, tells the behaviours and applies the pose,
 * in that order. _current is the state playing or fading in, _previous the one fading out, and a
 * _fadeDuration above 0 marks a fade.
 */
#include "Engine/Animation/Animator.h"

#include <algorithm>
#include <cmath>

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Lifecycle.h"
#include "Engine/Log/Log.h"
#include "Engine/Models/Model.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Types/TypeInfo.h"

namespace Engine {
namespace {

using Kind = AnimatorParameter::Kind;
using Mode = AnimatorCondition::Mode;

// CurrentStateName returns a reference, so the empty name needs storage that outlives the call.
const std::string noName;

/// The enabled animators, advanced together in the animation step of each frame. The step is added
/// to a run once; the token it holds ends with the run, so the next run adds it again.
struct Animators {
    std::vector<Ref<Animator>> items;
    // Weak, because the strong token belongs to the phase callback: when the run lets go of its
    // callbacks this expires, and Attach knows to register again.
    std::weak_ptr<int> run;

    static Animators& Get() {
        static Animators animators;
        return animators;
    }
    void Attach() {
        if (!run.expired()) return;
        auto token = std::make_shared<int>(0);
        run = token;
        items.clear();
        Runtime::Current().OnPhase(FramePhase::Animation, [token] {
            const float delta = Time::DeltaTime();
            // Looping over a copy keeps the loop valid while items grows or shrinks; an animator
            // enabled meanwhile is first advanced in the next step.
            std::vector<Ref<Animator>> now = Get().items;  // an animator may enable another
            for (const Ref<Animator>& ref : now) {
                if (Animator* a = ref.Get())
                    Lifecycle::Guard("Animator", a, [a, delta] { a->Advance(delta); });
            }
        });
    }
};

/// Seconds into the clip for a playback time: wrapped when looping, held at the end otherwise.
float clipTime(float time, float length, bool loop) {
    if (length <= 0) return 0;
    if (!loop) return std::min(time, length);
    // With a length of 2, a time of 5 gives 1 here, while a clip that does not loop is held at 2.
    return std::fmod(time, length);
}

}  // namespace

void Animator::Describe(Type<Animator>& type) {
    using Text = const std::string&;
    // The casts choose the overloads that take a name, since these methods also come in a form
    // that takes a hash.
    type.Field("controller", &Animator::_controller)
        .Field("speed", &Animator::_speed)
        .Operation("Play", static_cast<void (Animator::*)(Text)>(&Animator::Play))
        .Operation("CrossFade", static_cast<void (Animator::*)(Text, float)>(&Animator::CrossFade))
        .Operation("SetTrigger", static_cast<void (Animator::*)(Text)>(&Animator::SetTrigger))
        .Operation("ResetTrigger", static_cast<void (Animator::*)(Text)>(&Animator::ResetTrigger))
        .Operation("SetBool", static_cast<void (Animator::*)(Text, bool)>(&Animator::SetBool))
        .Operation("SetFloat", static_cast<void (Animator::*)(Text, float)>(&Animator::SetFloat))
        .Operation("SetInteger", static_cast<void (Animator::*)(Text, int)>(&Animator::SetInteger))
        .Operation("Rebind", &Animator::Rebind)
        .Property("speed", &Animator::Speed, &Animator::SetSpeed);
}

int Animator::StringToHash(std::string_view name) {
    // FNV-1a: cheap, and fixed, so hashes kept in data stay right.
    uint32_t hash = 2166136261u;
    // Reading the bytes as unsigned gives the same hash whether char is signed or not.
    for (unsigned char c : name) {
        hash ^= c;
        hash *= 16777619u;
    }
    return static_cast<int>(hash);
}

void Animator::Enabled() {
    Animators& all = Animators::Get();
    all.Attach();
    all.items.emplace_back(this);
}

void Animator::Disabled() {
    // Entries whose animator is gone are cleared out along the way.
    std::erase_if(Animators::Get().items, [this](const Ref<Animator>& r) { return !r || r.Get() == this; });
}

void Animator::SetController(AnimatorController* controller) {
    // Unbinding puts the nodes back to rest and clears _bound, so the next use binds with the new
    // controller.
    if (_bound) Unbind();
    _controller = controller;
}

void Animator::Bind() {
    // Set before the rest, because a behaviour told of the first state below may call Play or a
    // setter, which would otherwise bind again.
    _bound = true;
    Model* model = GetEntity().GetComponentInParent<Model>();
    _model = model ? model->Data() : nullptr;
    _states.clear();
    _transitions.clear();
    _parameters.clear();
    if (const AnimatorController* c = _controller.Get()) {
        _states = c->States();
        _transitions = c->Transitions();
        _parameters = c->Parameters();
    } else if (_model) {
        // Without a controller each clip becomes a looping state under its own name, so clips can
        // be played by name.
        for (const auto& clip : _model->clips)
            _states.push_back({clip->name, clip->name, 1, true, {}});
    }
    _stateHashes.clear();
    for (const AnimatorState& s : _states)
        _stateHashes.push_back(StringToHash(s.name));
    _parameterOf.clear();
    _values.clear();
    // Values of each kind are kept as floats: bools and triggers as 0 or 1, integers converted.
    for (size_t i = 0; i < _parameters.size(); ++i) {
        _parameterOf[StringToHash(_parameters[i].name)] = i;
        _values.push_back(_parameters[i].value);
    }
    // Every node that any clip moves, found by name below this entity, with its pose at rest.
    _bindings.clear();
    if (_model) {
        std::vector<std::string> targets;
        for (const auto& clip : _model->clips)
            for (const AnimationChannel& channel : clip->channels)
                if (std::find(targets.begin(), targets.end(), channel.target) == targets.end())
                    targets.push_back(channel.target);
        std::vector<Transform*> found;
        for (const std::string& name : targets) {
            Transform* t = nullptr;
            std::vector<Entity*> open{&GetEntity()};
            // Searches depth first. Children are pushed in reverse so that the first child is
            // looked at first, and the first match wins; the animator's own entity does not count
            // as one.
            while (!open.empty() && !t) {
                Entity* e = open.back();
                open.pop_back();
                if (e != &GetEntity() && e->Name() == name) t = &e->GetTransform();
                for (auto it = e->Children().rbegin(); it != e->Children().rend(); ++it)
                    if (!(*it)->IsDestroyed()) open.push_back(it->get());
            }
            // A name that is not found still gets an entry, with no transform, so that _bindings
            // and _targetNames keep the same indices.
            Binding b;
            b.transform = t;
            if (t) b = {Ref<Transform>(t), t->LocalPosition(), t->LocalRotation(), t->LocalScale()};
            _bindings.push_back(b);
        }
        _targetNames = std::move(targets);
    }
    _behaviours.clear();
    for (StateBehaviour* b : GetEntity().GetComponents<StateBehaviour>())
        _behaviours.emplace_back(b);
    _current = {};
    _previous = {};
    _fade = _fadeDuration = 0;
    if (_states.empty()) return;
    int first = 0;
    // An unknown default state gives -1, which max turns into the first state.
    if (const AnimatorController* c = _controller.Get(); c && !c->DefaultState().empty())
        first = std::max(0, StateIndex(StringToHash(c->DefaultState())));
    _current = Start(first);
    // Told once _current is set, so a behaviour that asks the animator finds the state being
    // entered.
    TellEnter(first);
}

// Bind takes whatever pose it finds as the rest pose, so this has to come first when binding
// again: otherwise a pose from the middle of a clip would become the rest.
void Animator::Unbind() {
    for (const Binding& b : _bindings) {
        if (Transform* t = b.transform.Get()) {
            t->SetLocalPosition(b.position);
            t->SetLocalRotation(b.rotation);
            t->SetLocalScale(b.scale);
        }
    }
    _bound = false;
}

void Animator::Rebind() {
    Unbind();
    Bind();
}

int Animator::StateIndex(int hash) const {
    for (size_t i = 0; i < _stateHashes.size(); ++i)
        if (_stateHashes[i] == hash) return static_cast<int>(i);
    return -1;
}

// A state without its clip is logged but still returned with its index, so it counts as playing:
// it shows the rest pose, and its normalised time is 1.
Animator::Playback Animator::Start(int state) {
    Playback p;
    p.state = state;
    p.clip = _model ? _model->FindClip(_states[state].clip) : nullptr;
    if (!p.clip) {
        Log::Error("the state '" + _states[state].name + "' plays a clip '" + _states[state].clip +
                       "' that the model does not have",
                   Path());
        return p;
    }
    for (const AnimationChannel& channel : p.clip->channels) {
        auto it = std::find(_targetNames.begin(), _targetNames.end(), channel.target);
        const int index = static_cast<int>(it - _targetNames.begin());
        // Each channel's node is looked up once per playback, as an index into _bindings or -1
        // when there is none, which spares Sample the search by name in every frame.
        p.bindings.push_back(it != _targetNames.end() && _bindings[index].transform ? index : -1);
    }
    return p;
}

void Animator::Play(int stateHash) {
    if (!_bound) Bind();
    const int state = StateIndex(stateHash);
    if (state < 0) {
        Log::Warning("no state with hash " + std::to_string(stateHash) + " to play", Path());
        return;
    }
    // During a fade two states have been entered and not yet left, so both are told of their exit
    // before the new one is entered. Playing the state that is already on starts it again.
    if (_fadeDuration > 0) TellExit(_previous.state);
    if (_current.state >= 0) TellExit(_current.state);
    _previous = {};
    _fade = _fadeDuration = 0;
    _current = Start(state);
    TellEnter(state);
    // Shows the new state at once instead of at the next Advance.
    ApplyPose();
}

void Animator::CrossFade(int stateHash, float fadeSeconds) {
    if (!_bound) Bind();
    const int state = StateIndex(stateHash);
    if (state < 0) {
        Log::Warning("no state with hash " + std::to_string(stateHash) + " to fade into", Path());
        return;
    }
    Enter(state, fadeSeconds);
}

void Animator::Enter(int state, float fadeSeconds) {
    // With no fade time or no state to fade from, this is a plain Play. Past this point there is a
    // playing state, so a _fadeDuration above 0 means that _previous holds one.
    if (fadeSeconds <= 0 || _current.state < 0) {
        Play(_stateHashes[state]);
        return;
    }
    // A fade that interrupts another drops the state that was fading out.
    if (_fadeDuration > 0) TellExit(_previous.state);
    _previous = std::move(_current);
    _current = Start(state);
    _fade = 0;
    _fadeDuration = fadeSeconds;
    TellEnter(state);
}

// The kind only words the warning; the parameter's declared type is not compared with it.
int Animator::ParameterIndex(int hash, const char* kind) const {
    auto it = _parameterOf.find(hash);
    if (it == _parameterOf.end()) {
        Log::Warning(std::string("no ") + kind + " parameter with hash " + std::to_string(hash), Path());
        return -1;
    }
    return static_cast<int>(it->second);
}

void Animator::SetTrigger(int hash) {
    if (!_bound) Bind();
    if (int i = ParameterIndex(hash, "trigger"); i >= 0) _values[i] = 1;
}
void Animator::ResetTrigger(int hash) {
    if (!_bound) Bind();
    if (int i = ParameterIndex(hash, "trigger"); i >= 0) _values[i] = 0;
}
void Animator::SetBool(int hash, bool value) {
    if (!_bound) Bind();
    if (int i = ParameterIndex(hash, "bool"); i >= 0) _values[i] = value ? 1.0f : 0.0f;
}
void Animator::SetFloat(int hash, float value) {
    if (!_bound) Bind();
    if (int i = ParameterIndex(hash, "float"); i >= 0) _values[i] = value;
}
void Animator::SetInteger(int hash, int value) {
    if (!_bound) Bind();
    if (int i = ParameterIndex(hash, "integer"); i >= 0) _values[i] = static_cast<float>(value);
}
// Unlike the setters, the getters do not bind: before the first binding a parameter reads as false
// or 0, just as an unknown one does.
bool Animator::GetBool(int hash) const {
    auto it = _parameterOf.find(hash);
    return it != _parameterOf.end() && _values[it->second] != 0;
}
float Animator::GetFloat(int hash) const {
    auto it = _parameterOf.find(hash);
    return it == _parameterOf.end() ? 0.0f : _values[it->second];
}
int Animator::GetInteger(int hash) const {
    return static_cast<int>(std::lround(GetFloat(hash)));
}

int Animator::CurrentStateHash() const {
    return _current.state >= 0 ? _stateHashes[_current.state] : 0;
}
const std::string& Animator::CurrentStateName() const {
    return _current.state >= 0 ? _states[_current.state].name : noName;
}
float Animator::NormalizedTime() const {
    // A state with no clip, or one of no length, counts as finished, so that a transition waiting
    // for its exit time can still leave it.
    if (!_current.clip || _current.clip->length <= 0) return _current.state >= 0 ? 1.0f : 0.0f;
    // Not wrapped: a 2 second clip gives 2.5 after 5 seconds, two whole loops and a half.
    return _current.time / _current.clip->length;
}
float Animator::CurrentWeight() const {
    return _fadeDuration > 0 ? std::clamp(_fade / _fadeDuration, 0.0f, 1.0f) : 1.0f;
}

bool Animator::Check(const AnimatorTransition& t) const {
    // A transition without conditions waits for its exit time even when hasExitTime is off. An
    // exit time of 0.9 on a 2 second clip is met from 1.8 seconds on, and stays met in later
    // loops, since the normalised time does not wrap.
    if (t.hasExitTime || t.conditions.empty()) {
        if (NormalizedTime() < t.exitTime) return false;
    }
    for (const AnimatorCondition& c : t.conditions) {
        auto it = _parameterOf.find(StringToHash(c.parameter));
        // A condition on an unknown parameter fails. TakeTransitions relies on this when it looks
        // the same parameters up without checking.
        if (it == _parameterOf.end()) return false;
        const float v = _values[it->second];
        const bool holds = c.mode == Mode::If        ? v != 0
                           : c.mode == Mode::IfNot   ? v == 0
                           : c.mode == Mode::Greater ? v > c.threshold
                           : c.mode == Mode::Less    ? v < c.threshold
                           : c.mode == Mode::Equals  ? v == c.threshold
                                                     : v != c.threshold;
        if (!holds) return false;
    }
    return true;
}

void Animator::TakeTransitions() {
    if (_current.state < 0 || _fadeDuration > 0) return;  // a fade runs to its end
    const std::string& here = _states[_current.state].name;
    // Transitions from any state come first; they never lead back into the playing state.
    for (int pass = 0; pass < 2; ++pass) {
        for (const AnimatorTransition& t : _transitions) {
            const bool fromAny = t.from == "Any";
            if (fromAny != (pass == 0) || (!fromAny && t.from != here)) continue;
            const int to = StateIndex(StringToHash(t.to));
            if (to < 0 || (fromAny && to == _current.state) || !Check(t)) continue;
            // Triggers are used up only by the transition that is taken, and before Enter, so
            // behaviours told of the new state find them cleared. One set during a fade stays set
            // until transitions are looked at again.
            for (const AnimatorCondition& c : t.conditions) {
                auto it = _parameterOf.find(StringToHash(c.parameter));
                if (_parameters[it->second].type == Kind::Trigger) _values[it->second] = 0;
            }
            Enter(to, t.fade);
            return;
        }
    }
}

void Animator::Advance(float deltaSeconds) {
    if (!_bound) Bind();
    if (_current.state < 0) return;
    const float step = deltaSeconds * _speed;
    for (Playback* p : {&_current, &_previous}) {
        if (p->state < 0) continue;
        const float from = p->time;
        p->time += step * _states[p->state].speed;
        // Only the state playing or fading in fires events; the one fading out keeps moving
        // silently.
        if (p == &_current) FireEvents(*p, from, p->time);
    }
    if (_fadeDuration > 0) {
        // The fade runs on the frame's time, so neither _speed nor a state's own speed stretches
        // it.
        _fade += deltaSeconds;
        if (_fade >= _fadeDuration) {
            // The fade is cleared before the exit is told, so a Play called from StateExit does
            // not tell the same exit twice.
            const int left = _previous.state;
            _previous = {};
            _fade = _fadeDuration = 0;
            TellExit(left);
        }
    }
    // Coming after the end of the fade, a transition that waited for it can start in the same
    // step.
    TakeTransitions();
    if (_current.state >= 0) TellUpdate(_current.state, deltaSeconds);
    ApplyPose();
}

void Animator::FireEvents(Playback& playback, float from, float to) {
    const AnimatorState& state = _states[playback.state];
    const float length = playback.clip ? playback.clip->length : 0;
    // A step covers the times after from up to and including to, so an event on the border of two
    // steps fires once. The first step of a playback also includes from, or an event at time 0
    // would be missed.
    const bool fresh = playback.fresh;
    playback.fresh = false;
    // A negative speed runs time backwards; swapped, the same test finds the events passed.
    if (to < from) std::swap(from, to);
    auto due = [&](float at) {
        if (!state.loop || length <= 0) return (fresh ? at >= from : at > from) && at <= to;
        // Each pass round the loop that the step covers.
        const float firstLoop = std::floor((from - at) / length) + 1;
        // This is the event's first occurrence after from. With length 2, an event at 0.5 and a
        // step from 2.4 to 2.6, firstLoop is 1 and first is 2.5, so it is due. It fires once even
        // if the step covers several loops.
        const float first = at + firstLoop * length;
        return (fresh && at == from) || first <= to;
    };
    std::vector<const AnimationEvent*> events;
    if (playback.clip)
        for (const AnimationEvent& e : playback.clip->events)
            if (due(e.time)) events.push_back(&e);
    for (const AnimationEvent& e : state.events)
        if (due(e.time)) events.push_back(&e);
    // Stable, so at equal times the clip's events come before the state's own.
    std::stable_sort(events.begin(), events.end(), [](auto* a, auto* b) { return a->time < b->time; });
    for (const AnimationEvent* e : events)
        CallEvent(*e, state.clip);
}

void Animator::CallEvent(const AnimationEvent& event, const std::string& clip) {
    // A receiver takes the event's text, or nothing; the first component that has one answers.
    for (const auto& component : GetEntity().Components()) {
        if (component->IsDestroyed()) continue;
        const TypeInfo* type = component->GetType();
        if (!type || !type->fromObject) continue;
        const OperationInfo* chosen = nullptr;
        for (const OperationInfo* op : type->FindOperations(event.function)) {
            if (!op->invoke) continue;
            if (op->parameters.size() == 1 && op->parameters[0]->type == typeid(std::string)) {
                chosen = op;
                break;
            }
            if (op->parameters.empty() && !chosen) chosen = op;
        }
        if (!chosen) continue;
        void* self = type->fromObject(component.get());
        // The operation gets a pointer that is not const, so it is given a copy and the event's
        // own text stays as it is.
        std::string argument = event.argument;
        void* arguments[] = {&argument};
        Lifecycle::Guard("animation event " + event.function, component.get(),
                         [chosen, self, &arguments] { chosen->invoke(self, arguments); });
        return;
    }
    Log::Error(
        "the animation event '" + event.function + "' of clip '" + clip + "' finds no operation of that name",
        Path());
}

void Animator::Sample(const Playback& p, std::vector<Pose>& poses) const {
    poses.resize(_bindings.size());
    // Starting from the rest pose puts every node or property that the clip does not move at rest,
    // instead of leaving it where another state had it.
    for (size_t i = 0; i < _bindings.size(); ++i)
        poses[i] = {_bindings[i].position, _bindings[i].rotation, _bindings[i].scale};
    if (!p.clip) return;
    const float t = clipTime(p.time, p.clip->length, _states[p.state].loop);
    for (size_t c = 0; c < p.clip->channels.size(); ++c) {
        if (p.bindings[c] < 0) continue;
        const AnimationChannel& channel = p.clip->channels[c];
        const glm::vec4 v = channel.Sample(t);
        Pose& pose = poses[p.bindings[c]];
        switch (channel.property) {
            case AnimationChannel::Property::Translation:
                pose.position = glm::vec3(v);
                break;
            case AnimationChannel::Property::Rotation:
                pose.rotation = AsRotation(v);
                break;
            case AnimationChannel::Property::Scale:
                pose.scale = glm::vec3(v);
                break;
        }
    }
}

void Animator::ApplyPose() {
    if (_current.state < 0 || _bindings.empty()) return;
    Sample(_current, _posesA);
    // The share of the incoming state: 0.1 seconds into a fade of 0.4 it is 0.25, so three
    // quarters of the pose still come from _previous.
    const float w = CurrentWeight();
    if (_previous.state >= 0 && w < 1) {
        Sample(_previous, _posesB);
        for (size_t i = 0; i < _posesA.size(); ++i) {
            _posesA[i].position = glm::mix(_posesB[i].position, _posesA[i].position, w);
            _posesA[i].rotation = glm::slerp(_posesB[i].rotation, _posesA[i].rotation, w);
            _posesA[i].scale = glm::mix(_posesB[i].scale, _posesA[i].scale, w);
        }
    }
    for (size_t i = 0; i < _bindings.size(); ++i) {
        if (Transform* t = _bindings[i].transform.Get()) {
            t->SetLocalPosition(_posesA[i].position);
            t->SetLocalRotation(_posesA[i].rotation);
            t->SetLocalScale(_posesA[i].scale);
        }
    }
}

// A behaviour with an empty State hears of every state, others only of the one they name. Those
// destroyed or disabled since Bind are passed over.
void Animator::Tell(int state, const char* what, const std::function<void(StateBehaviour&, int)>& call) {
    if (state < 0) return;
    for (const Ref<StateBehaviour>& ref : _behaviours) {
        StateBehaviour* b = ref.Get();
        if (b && b->IsActiveAndEnabled() && (b->State().empty() || b->State() == _states[state].name))
            Lifecycle::Guard(what, b, [&call, b, hash = _stateHashes[state]] { call(*b, hash); });
    }
}

void Animator::TellEnter(int state) {
    Tell(state, "StateEnter", [this](StateBehaviour& b, int hash) { b.StateEnter(*this, hash); });
}

void Animator::TellExit(int state) {
    Tell(state, "StateExit", [this](StateBehaviour& b, int hash) { b.StateExit(*this, hash); });
}

// The time passed on is the frame's, not scaled by _speed.
void Animator::TellUpdate(int state, float deltaSeconds) {
    Tell(state, "StateUpdate",
         [this, deltaSeconds](StateBehaviour& b, int hash) { b.StateUpdate(*this, hash, deltaSeconds); });
}

}  // namespace Engine
