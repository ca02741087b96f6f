#pragma once
#include <string>
#include <vector>

#include "Engine/Values/DateTime.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace QuestEngine::WebPortal {

/// The web portal's rewarded ad break, offered at most once per `_secondsFromCheck` seconds; the time
/// of the last break is stored so that the spacing holds across runs.
class WebPortalAdsListener : public ADListener {
public:
    static void Describe(Engine::Type<WebPortalAdsListener>& type);

    static constexpr const char* LAST_SHOWED_ADS_TIME_KEY = "LAST_SHOWED_ADS_TIME";

    void Initialize() override;
    bool IsLoaded() override;
    void Show(std::function<void()> onAdShowed) override;
    void OnError(const std::string& error);

private:
    int _secondsFromCheck = 180;
    Engine::DateTime _lastShowedAdsTime;
};

/// Starts its listeners; the portal itself needs no start-up.
class WebPortalAdsProvider : public ADSProvider {
public:
    static void Describe(Engine::Type<WebPortalAdsProvider>& type);

    void Initialize() override;

private:
    std::vector<Engine::Ref<ADListener>> _listeners;
};

}  // namespace QuestEngine::WebPortal
