/*
 * Runs one routine from the first frame that puts the ship at the pose of the berth found for the
 * player, then waits a second and looks again.
 */
#include "QuestEngine/World/Boats/HarborShipsManager.h"

#include "Engine/Flow/Wait.h"

namespace QuestEngine {

void HarborShipsManager::Describe(Engine::Type<HarborShipsManager>& type) {
    type.Field("_player", &HarborShipsManager::_player)
        .Field("_ship", &HarborShipsManager::_ship)
        .Field("_startPoints", &HarborShipsManager::_startPoints)
        .Property("Checking", &HarborShipsManager::Checking, &HarborShipsManager::SetChecking);
}

void HarborShipsManager::FirstFrame() {
    StartRoutine(FollowPlayer());
}

// While every berth is unregistered (their island switched off) the ship stays where it is.
Engine::Routine HarborShipsManager::FollowPlayer() {
    // Tested once a second, so switching Checking off and on again between two tests goes
    // unnoticed.
    while (_checking) {
        if (Engine::Transform* berth = _startPoints->FindNearWith(*_player)) {
            _ship->SetPosition(berth->Position());
            _ship->SetRotation(berth->Rotation());
        }
        co_await Engine::Seconds(1);
    }
}

}  // namespace QuestEngine
