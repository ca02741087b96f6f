#include "GameCore/Services/Animation/AnimatorParameterSetter.h"

#include "Engine/Core/Entity.h"

namespace GameCore {

void AnimatorParameterSetter<>::Describe(Engine::Type<AnimatorParameterSetter<>>& type) {
    type.Field("_name", &AnimatorParameterSetter::_name)
        .Field("_parameterHash", &AnimatorParameterSetter::_parameterHash)
        .Field("_animator", &AnimatorParameterSetter::_animator)
        .Property("animator", &AnimatorParameterSetter::animator);
}

void AnimatorParameterSetter<>::Validated() {
    if (!_name.empty()) _parameterHash = Engine::Animator::StringToHash(_name);
}

Engine::Animator* AnimatorParameterSetter<>::animator() {
    if (!_animator) _animator = GetEntity().GetComponent<Engine::Animator>();
    return _animator.Get();
}

Engine::Animator& AnimatorParameterSetter<>::Target() {
    return *Engine::Ref<Engine::Animator>(animator());
}

void AnimatorBooleanParameterSetter::Describe(Engine::Type<AnimatorBooleanParameterSetter>& type) {
    type.Base<AnimatorParameterSetter<bool>>().Operation("OnSet", &AnimatorBooleanParameterSetter::OnSet);
}

void AnimatorBooleanParameterSetter::OnSet(bool value) {
    Target().SetBool(_parameterHash, value);
}

void AnimatorFloatParameterSetter::Describe(Engine::Type<AnimatorFloatParameterSetter>& type) {
    type.Base<AnimatorParameterSetter<float>>().Operation("OnSet", &AnimatorFloatParameterSetter::OnSet);
}

void AnimatorFloatParameterSetter::OnSet(float value) {
    Target().SetFloat(_parameterHash, value);
}

void AnimatorIntParameterSetter::Describe(Engine::Type<AnimatorIntParameterSetter>& type) {
    type.Base<AnimatorParameterSetter<int>>().Operation("OnSet", &AnimatorIntParameterSetter::OnSet);
}

void AnimatorIntParameterSetter::OnSet(int value) {
    Target().SetInteger(_parameterHash, value);
}

void AnimatorTriggerSetter::Describe(Engine::Type<AnimatorTriggerSetter>& type) {
    type.Base<AnimatorParameterSetter<>>()
        .Operation("Set", &AnimatorTriggerSetter::Set)
        .Operation("Reset", &AnimatorTriggerSetter::Reset);
}

void AnimatorTriggerSetter::Set() {
    Target().SetTrigger(_parameterHash);
}

void AnimatorTriggerSetter::Reset() {
    Target().ResetTrigger(_parameterHash);
}

}  // namespace GameCore
