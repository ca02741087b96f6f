#pragma once
#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"

namespace Engine {

class Animator;

/// A component beside an Animator that is told when a state of its is entered, played and left.
/// `state` names the state it sits on; empty, it hears every state. A state entered by a cross-fade
/// is entered when the fade begins and the state it leaves is left when the fade ends; Play leaves
/// the old state before it enters the new one.
class StateBehaviour : public Component {
public:
    static void Describe(Type<StateBehaviour>& type);

    const std::string& State() const { return _state; }
    void SetState(std::string state) { _state = std::move(state); }

    virtual void StateEnter(Animator& /*animator*/, int /*stateHash*/) {}
    /// Every frame the state plays, after its time has moved on.
    virtual void StateUpdate(Animator& /*animator*/, int /*stateHash*/, float /*deltaTime*/) {}
    virtual void StateExit(Animator& /*animator*/, int /*stateHash*/) {}

private:
    std::string _state;
};

}  // namespace Engine
