#pragma once
#include <string>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"

namespace GameCore {

template <class T = void>
class AnimatorParameterSetter;

/// Writes one parameter of its entity's animator, named by `_name` and addressed by its hash.
/// The hash is worked out from the name when the file is read; a setter written with a hash and no
/// name keeps the hash it was given.
template <>
class AnimatorParameterSetter<void> : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimatorParameterSetter<>>& type);

    void Validated() override;

    /// The animator of this entity, found on first use.
    Engine::Animator* animator();

protected:
    /// The animator; throws DeadReference when the entity has none.
    Engine::Animator& Target();

    std::string _name;
    int _parameterHash = 0;
    Engine::Ref<Engine::Animator> _animator;
};

/// A setter that hands a value of T to its parameter.
template <class T>
class AnimatorParameterSetter : public AnimatorParameterSetter<> {
public:
    static void Describe(Engine::Type<AnimatorParameterSetter<T>>& type) {
        type.template Base<AnimatorParameterSetter<>>();
    }
    virtual void OnSet(T value) = 0;
};

class AnimatorBooleanParameterSetter : public AnimatorParameterSetter<bool> {
public:
    static void Describe(Engine::Type<AnimatorBooleanParameterSetter>& type);
    void OnSet(bool value) override;
};

class AnimatorFloatParameterSetter : public AnimatorParameterSetter<float> {
public:
    static void Describe(Engine::Type<AnimatorFloatParameterSetter>& type);
    void OnSet(float value) override;
};

class AnimatorIntParameterSetter : public AnimatorParameterSetter<int> {
public:
    static void Describe(Engine::Type<AnimatorIntParameterSetter>& type);
    void OnSet(int value) override;
};

class AnimatorTriggerSetter : public AnimatorParameterSetter<> {
public:
    static void Describe(Engine::Type<AnimatorTriggerSetter>& type);
    void Set();
    void Reset();
};

}  // namespace GameCore
