/*
 * Moves the player in two ways: home after an advertisement, or at once to the nearest of several
 * points. The first splits its work between a watch, which reports whether an advertisement is
 * ready, and a callback, which does the move later. The second finishes within the call and keeps
 * no state.
 */
#include "QuestEngine/World/Effects/Teleports.h"

#include <stdexcept>

#include "Engine/Flow/Watch.h"
#include "GameCore/Foundation/Utilities/EngineExtensions.h"

namespace QuestEngine {

void TeleportHomeController::Describe(Engine::Type<TeleportHomeController>& type) {
    type.Field("_home", &TeleportHomeController::_home)
        .Field("_player", &TeleportHomeController::_player)
        .Field("_adsListener", &TeleportHomeController::_adsListener)
        .Field("_onAdsLoaded", &TeleportHomeController::_onAdsLoaded)
        .Operation("Teleport", &TeleportHomeController::Teleport);
}

// The watch ends with this component, whose event it raises, and not before.
void TeleportHomeController::FirstFrame() {
    Engine::Ref<ADListener> listener = _adsListener;
    Engine::Watch::EveryFrame(this, [listener] {
        return listener->IsLoaded();
    }).Subscribe([this](bool loaded) { _onAdsLoaded.Invoke(loaded); });
}

void TeleportHomeController::Teleport() {
    // Checked before the advertisement is shown, so that nobody watches one with no animal to
    // move.
    Engine::Animal* animal = _player->GetAnimal();
    if (!animal) throw std::logic_error("there is no player's animal to bring home");
    animal->SetSwimming(false);
    // The advertisement may outlast the scene: whatever is gone by its end is left alone.
    Engine::Ref<Engine::AnimalProxy> player = _player;
    Engine::Ref<Engine::Transform> home = _home;
    // The callback holds its own references instead of this component, and asks the proxy for the
    // animal again, since the one found above may have been replaced meanwhile.
    _adsListener->Show([player, home] {
        Engine::Animal* shown = player ? player->GetAnimal() : nullptr;
        if (shown && home) shown->GetTransform().SetPosition(home->Position());
    });
}

void TeleportAppleTreeOfferPopup::Describe(Engine::Type<TeleportAppleTreeOfferPopup>& type) {
    type.Field("_points", &TeleportAppleTreeOfferPopup::_points)
        .Field("_player", &TeleportAppleTreeOfferPopup::_player)
        .Operation("Teleport", &TeleportAppleTreeOfferPopup::Teleport);
}

void TeleportAppleTreeOfferPopup::Teleport() {
    if (_points.empty()) return;
    Engine::Transform& player = *_player->Value();
    // When no point is found the player stays where it is, position and rotation untouched.
    if (Engine::Transform* point = GameCore::EngineExtensions::FindNearWith(_points, player)) {
        player.SetPosition(point->Position());
        player.SetRotation(point->Rotation());
    }
}

}  // namespace QuestEngine
