/*
 * Forwards advertising calls to the entry configured for the running platform, and does nothing
 * when none matches. The provider chooses afresh on each Initialize; the listener chooses once,
 * and IsLoaded and Show make that choice themselves, so callers need not initialise it first.
 */
#include "QuestEngine/Quests/Advertising/CrossPlatformAds.h"

namespace QuestEngine {

void PlatformProvider::Describe(Engine::Type<PlatformProvider>& type) {
    type.Field("_platorm", &PlatformProvider::_platorm).Field("_provider", &PlatformProvider::_provider);
}

void PlatformListener::Describe(Engine::Type<PlatformListener>& type) {
    type.Field("_platform", &PlatformListener::_platform).Field("_listener", &PlatformListener::_listener);
}

void CrossPlatformADSProvider::Describe(Engine::Type<CrossPlatformADSProvider>& type) {
    type.Base<ADSProvider>().Field("_platformProviders", &CrossPlatformADSProvider::_platformProviders);
}

void CrossPlatformADSProvider::Initialize() {
    // Cleared so that a repeated start without a match does not reuse the earlier choice.
    _provider = nullptr;
    for (const auto& entry : _platformProviders) {
        if (entry.Platform() != Engine::CurrentPlatform()) continue;
        _provider = entry.Provider();
        break;
    }
    if (_provider) _provider->Initialize();
}

void CrossPlatformAdListener::Describe(Engine::Type<CrossPlatformAdListener>& type) {
    type.Base<ADListener>().Field("_platformListeners", &CrossPlatformAdListener::_platformListeners);
}

void CrossPlatformAdListener::Initialize() {
    if (_initialized) return;
    // Set before the search, so a platform without an entry is not searched again on every call.
    _initialized = true;
    for (const auto& entry : _platformListeners) {
        if (entry.Platform() != Engine::CurrentPlatform()) continue;
        _listener = entry.Listener();
        break;
    }
    if (_listener) _listener->Initialize();
}

// With no listener for this platform there is no ad to offer.
bool CrossPlatformAdListener::IsLoaded() {
    Initialize();
    return _listener && _listener->IsLoaded();
}

void CrossPlatformAdListener::Show(std::function<void()> onAdShowed) {
    Initialize();
    // The chosen listener receives the callback; without one it is dropped and no reward is given.
    if (_listener) _listener->Show(std::move(onAdShowed));
}

}  // namespace QuestEngine
