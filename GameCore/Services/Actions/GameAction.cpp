/*
 * Registers the debug flag and the two abstract operations, whose calls reach the subclass's
 * override.
 */
#include "GameCore/Services/Actions/GameAction.h"

namespace GameCore {

void GameAction::Describe(Engine::Type<GameAction>& type) {
    type.Field("debug", &GameAction::debug)
        .Operation("InvokeWithEntity", &GameAction::InvokeWithEntity)
        .Operation("Invoke", &GameAction::Invoke);
}

}  // namespace GameCore
