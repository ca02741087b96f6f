/*
 * Spaces out rewarded ad breaks by the local clock and requests them from the advertising service.
 * Initialize restores the time of the last break from the settings, IsLoaded compares it with now,
 * and Show moves it forward and stores it. Show does not test the spacing itself, so callers ask
 * IsLoaded first.
 */
#include "QuestEngine/Quests/Advertising/WebPortalAds.h"

#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/Values/Culture.h"
#include "GameCore/Foundation/Variables/LocalNow.h"
#include "QuestEngine/Quests/Advertising/DummyAds.h"

namespace QuestEngine::WebPortal {

void WebPortalAdsListener::Describe(Engine::Type<WebPortalAdsListener>& type) {
    type.Base<ADListener>()
        .Field("_secondsFromCheck", &WebPortalAdsListener::_secondsFromCheck)
        .Operation("OnError", &WebPortalAdsListener::OnError);
}

// A fresh install reads "now", so its first break waits the full spacing; a text that does not parse
// reads the same way.
void WebPortalAdsListener::Initialize() {
    const Engine::DateTime now = GameCore::LocalNow();
    const std::string text =
        Engine::Runtime::Current().GetSettings().GetString(LAST_SHOWED_ADS_TIME_KEY, now.ToString());
    _lastShowedAdsTime = now;
    Engine::DateTime::TryParse(text, Engine::Culture::Current(), _lastShowedAdsTime);
}

bool WebPortalAdsListener::IsLoaded() {
    // With 180 seconds and a break at 12:00:00, 12:02:59 gives false and 12:03:00 gives true.
    return (GameCore::LocalNow() - _lastShowedAdsTime).TotalSeconds() >= _secondsFromCheck;
}

void WebPortalAdsListener::Show(std::function<void()> onAdShowed) {
    ADListener::Show(std::move(onAdShowed));
    // The time is stored before the request, so a break that ends in an error also starts a new
    // wait.
    _lastShowedAdsTime = GameCore::LocalNow();
    Engine::Runtime::Current().GetSettings().SetString(LAST_SHOWED_ADS_TIME_KEY,
                                                       _lastShowedAdsTime.ToString());
    Engine::Ref<WebPortalAdsListener> self(this);
    Engine::Advertising::Current().RequestRewardedAdBreak(
        [self] {
            // The answer comes through a callback, so the reference is tested before it is used.
            if (self) self->OnShowedAction();
        },
        [self](const std::string& error) {
            if (self) self->OnError(error);
        });
}

void WebPortalAdsListener::OnError(const std::string& /*error*/) {
    // Only the asset's path is logged, and the stored callback is not run.
    Engine::Log::Error("WebPortal.WebPortalAdsListener.OnError", Path());
}

void WebPortalAdsProvider::Describe(Engine::Type<WebPortalAdsProvider>& type) {
    type.Base<ADSProvider>().Field("_listeners", &WebPortalAdsProvider::_listeners);
}

void WebPortalAdsProvider::Initialize() {
    InitializeListeners(_listeners);
}

}  // namespace QuestEngine::WebPortal
