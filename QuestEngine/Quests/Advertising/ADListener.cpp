/*
 * Holds the shared parts of the ad classes: a listener runs its stored reward callback when told
 * an ad was shown, and the controller starts its provider on waking. An unset callback or provider
 * is skipped.
 */
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine {

void ADListener::Describe(Engine::Type<ADListener>& type) {
    type.Operation("Initialize", &ADListener::Initialize)
        .Property("IsLoaded", &ADListener::IsLoaded)
        .Operation("OnShowedAction", &ADListener::OnShowedAction);
}

void ADListener::OnShowedAction() {
    if (onShowedAction) onShowedAction();
}

void ADSProvider::Describe(Engine::Type<ADSProvider>& type) {
    type.Operation("Initialize", &ADSProvider::Initialize);
}

void AdsController::Describe(Engine::Type<AdsController>& type) {
    type.Field("_provider", &AdsController::_provider);
}

void AdsController::Woken() {
    if (_provider) _provider->Initialize();
}

}  // namespace QuestEngine
