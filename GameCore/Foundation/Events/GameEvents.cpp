/*
 * Fills in where the bool, int and entity listeners depart from the generic one.
 */
#include "GameCore/Foundation/Events/GameEvents.h"

#include "GameCore/Foundation/Debug/DebugStringExtensions.h"

namespace GameCore {

void GameEventListernerBool::Describe(Engine::Type<GameEventListernerBool>& type) {
    // The inherited debug flag is not described here, as this listener has no use for it.
    type.Field("Event", &GameEventListernerBool::_event)
        .Field("Responce", &GameEventListernerBool::_responce)
        .Field("inverse", &GameEventListernerBool::_inverse);
}

void GameEventListernerInt::OnEventRaised(int value) {
    DebugStringExtensions::LogRet(_responce, _debug, value).Invoke(value);
}

void GameEventListenerEntity::Describe(Engine::Type<GameEventListenerEntity>& type) {
    // Declaring Describe here hides the inherited one, so it is called by name to keep the common
    // fields.
    TypedGameEventListener::Describe(type);
    type.Operation("Rename", &GameEventListenerEntity::Rename);
}

void GameEventListenerEntity::Rename() {
    GetEntity().SetName(_event->Name());
}

}  // namespace GameCore
