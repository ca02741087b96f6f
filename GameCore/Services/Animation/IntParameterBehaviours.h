#pragma once
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Types/Type.h"

// State-bound writers of integer parameters: each runs its `_onEnter` list when its state is
// entered and its `_onExit` list when the state is left, in list order.

/// Sets parameter `name` to `value`.
struct ParemeterIntSetter {
    static void Describe(Engine::Type<ParemeterIntSetter>& type);
    void Set(Engine::Animator& animator) const;

    std::string name;
    int value = 0;
};

/// Sets parameter `name` to a value drawn from [min, max); with `_excludeCurrent` a draw equal to
/// the parameter's value moves on by one, wrapping to `min`.
struct SetIntRandomParameter {
    static void Describe(Engine::Type<SetIntRandomParameter>& type);
    void Set(Engine::Animator& animator) const;

    std::string name;
    int min = 0;
    int max = 0;
    bool _excludeCurrent = false;
};

template <class Entry>
class IntParameterBehaviour : public Engine::StateBehaviour {
public:
    template <class Self>
    static void DescribeLists(Engine::Type<Self>& type) {
        type.template Base<Engine::StateBehaviour>()
            .Field("_onEnter", &IntParameterBehaviour::_onEnter)
            .Field("_onExit", &IntParameterBehaviour::_onExit);
    }

    void StateEnter(Engine::Animator& animator, int /*stateHash*/) override { Run(_onEnter, animator); }
    void StateExit(Engine::Animator& animator, int /*stateHash*/) override { Run(_onExit, animator); }

private:
    static void Run(const std::vector<Entry>& entries, Engine::Animator& animator) {
        for (const Entry& entry : entries)
            entry.Set(animator);
    }

    std::vector<Entry> _onEnter;
    std::vector<Entry> _onExit;
};

class SetIntParameter : public IntParameterBehaviour<ParemeterIntSetter> {
public:
    static void Describe(Engine::Type<SetIntParameter>& type) { DescribeLists(type); }
};

class SelectRandomIntParameter : public IntParameterBehaviour<SetIntRandomParameter> {
public:
    static void Describe(Engine::Type<SelectRandomIntParameter>& type) { DescribeLists(type); }
};
