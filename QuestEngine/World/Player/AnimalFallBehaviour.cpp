/*
 * Saves a position on the first frame and writes it back in OnAcceptReturn; the rotation is not
 * saved.
 */
#include "QuestEngine/World/Player/AnimalFallBehaviour.h"

#include "Engine/Core/Transform.h"

namespace QuestEngine {

void AnimalFallBehaviour::Describe(Engine::Type<AnimalFallBehaviour>& type) {
    type.Field("_target", &AnimalFallBehaviour::_target)
        .Field("startPosition", &AnimalFallBehaviour::startPosition)
        .Operation("OnAcceptReturn", &AnimalFallBehaviour::OnAcceptReturn);
}

void AnimalFallBehaviour::FirstFrame() {
    // Taken once, so later moves of the target do not shift the return point.
    startPosition = _target.Value()->Position();
}

void AnimalFallBehaviour::OnAcceptReturn() {
    _target.Value()->SetPosition(startPosition);
}

}  // namespace QuestEngine
