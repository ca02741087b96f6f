#pragma once
#include <string>

#include "Engine/Animation/StateBehaviour.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// Sends a message when its animator state is entered or left: calls the operation of that name
/// on the first component of the entity that has one, with the value. An operation taking a float,
/// an int or a bool gets the value as such; one without parameters is called without it. An empty
/// message sends nothing; a message that nothing answers is logged.
class AnimalStateMessage : public StateBehaviour {
public:
    static void Describe(Type<AnimalStateMessage>& type);

    void StateEnter(Animator& animator, int stateHash) override;
    void StateExit(Animator& animator, int stateHash) override;

    /// Calls the operation by name as a message does.
    void Send(const std::string& message, float value);

private:
    std::string _onEnter;
    float _enterValue = 0;
    std::string _onExit;
    float _exitValue = 0;
};

}  // namespace Engine
