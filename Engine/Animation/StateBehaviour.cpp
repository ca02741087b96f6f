/*
 * Exposes the behaviour's state name to data as `state`.
 */
#include "Engine/Animation/StateBehaviour.h"

namespace Engine {

void StateBehaviour::Describe(Type<StateBehaviour>& type) {
    type.Field("state", &StateBehaviour::_state);
}

}  // namespace Engine
