/*
 * Passes show requests for one ad format to the engine's advertising service and turns the reports
 * that come back into wired events. AdType names the format, so the derived classes share one
 * IsLoaded and one pair of Show methods. Initialize registers the object as the receiver for its
 * format, so it has to run before the service can report to it. A function given to Show goes to
 * ADListener first; OnShowedAction is called later, from the shown report or, for rewarded videos,
 * from the close report.
 */
#include "QuestEngine/Quests/Advertising/MediationADListener.h"

#include "Engine/Services/Ads/Advertising.h"

namespace QuestEngine::MediationAds {

void MediationADListener::Describe(Engine::Type<MediationADListener>& type) {
    // Show is overloaded, so the cast picks the string version; the bare member name would be
    // ambiguous here.
    type.Base<ADListener>()
        .Field("_noAds", &MediationADListener::_noAds)
        .Property("AdType", &MediationADListener::AdType)
        .Operation("Show",
                   static_cast<void (MediationADListener::*)(std::string)>(&MediationADListener::Show));
}

bool MediationADListener::IsLoaded() {
    // An unset _noAds acts like one holding false: both fall through to the service's own answer.
    if (_noAds && _noAds->Value()) return true;
    return Engine::Advertising::Current().IsLoaded(AdType());
}

void MediationADListener::Show(std::function<void()> onAdShowed) {
    // The callback is handed over before the ad is requested, so a report that comes at once
    // already finds it.
    ADListener::Show(std::move(onAdShowed));
    Engine::Advertising::Current().Show(AdType());
}

void MediationADListener::Show(std::string placement) {
    // A callback from an earlier call of the other overload is left as it is.
    Engine::Advertising::Current().Show(AdType(), placement);
}

void MediationBannerADListener::Describe(Engine::Type<MediationBannerADListener>& type) {
    // The two load fields match the two onBannerLoaded overloads: one raises the precache flag
    // alone, the other the height and the flag.
    type.Base<MediationADListener>()
        .Field("_onBannerLoadedPrecache", &MediationBannerADListener::_onBannerLoadedPrecache)
        .Field("_onBannerLoadedHeightPrecache", &MediationBannerADListener::_onBannerLoadedHeightPrecache)
        .Field("_onBannerFailedToLoad", &MediationBannerADListener::_onBannerFailedToLoad)
        .Field("_onBannerShown", &MediationBannerADListener::_onBannerShown)
        .Field("_onBannerClicked", &MediationBannerADListener::_onBannerClicked)
        .Field("_onBannerExpired", &MediationBannerADListener::_onBannerExpired);
}

void MediationBannerADListener::Initialize() {
    Engine::Advertising::Current().SetBannerCallbacks(this);
}

void MediationBannerADListener::onBannerShown() {
    OnShowedAction();
    _onBannerShown.Invoke();
}

void MediationInterstitialADListener::Describe(Engine::Type<MediationInterstitialADListener>& type) {
    type.Base<MediationADListener>()
        .Field("_onInterstitialLoaded", &MediationInterstitialADListener::_onInterstitialLoaded)
        .Field("_onInterstitialFailedToLoad", &MediationInterstitialADListener::_onInterstitialFailedToLoad)
        .Field("_onInterstitialShowFailed", &MediationInterstitialADListener::_onInterstitialShowFailed)
        .Field("_onInterstitialShown", &MediationInterstitialADListener::_onInterstitialShown)
        .Field("_onInterstitialClosed", &MediationInterstitialADListener::_onInterstitialClosed)
        .Field("_onInterstitialClicked", &MediationInterstitialADListener::_onInterstitialClicked)
        .Field("_onInterstitialExpired", &MediationInterstitialADListener::_onInterstitialExpired);
}

void MediationInterstitialADListener::Initialize() {
    Engine::Advertising::Current().SetInterstitialCallbacks(this);
}

void MediationInterstitialADListener::onInterstitialShown() {
    // Event handlers run before the callback here, the reverse of the banner, so a handler cannot
    // count on the callback's effects.
    _onInterstitialShown.Invoke();
    OnShowedAction();
}

void MediationRewardedVideoADListener::Describe(Engine::Type<MediationRewardedVideoADListener>& type) {
    type.Base<MediationADListener>()
        .Field("_onRewardedVideoLoaded", &MediationRewardedVideoADListener::_onRewardedVideoLoaded)
        .Field("_onRewardedVideoFailedToLoad",
               &MediationRewardedVideoADListener::_onRewardedVideoFailedToLoad)
        .Field("_onRewardedVideoShowFailed", &MediationRewardedVideoADListener::_onRewardedVideoShowFailed)
        .Field("_onRewardedVideoShown", &MediationRewardedVideoADListener::_onRewardedVideoShown)
        .Field("_onRewardedVideoFinished", &MediationRewardedVideoADListener::_onRewardedVideoFinished)
        .Field("_onRewardedVideoClosed", &MediationRewardedVideoADListener::_onRewardedVideoClosed)
        .Field("_onRewardedVideoExpired", &MediationRewardedVideoADListener::_onRewardedVideoExpired)
        .Field("_onRewardedVideoClicked", &MediationRewardedVideoADListener::_onRewardedVideoClicked);
}

void MediationRewardedVideoADListener::Initialize() {
    // The context is taken before registration, so a close report that follows at once can already
    // post its grant.
    _mainThreadContext = MainThreadContext::Current();
    Engine::Advertising::Current().SetRewardedVideoCallbacks(this);
}

// The posted call runs the callback stored when it runs, as the listener keeps a single one. The
// asset and the context both live for the run, so the plain pointer cannot outlive the listener.
void MediationRewardedVideoADListener::onRewardedVideoClosed(bool finished) {
    // Every close raises the event on the reporting thread. With finished false the handlers
    // receive false and nothing is posted.
    _onRewardedVideoClosed.Invoke(finished);
    if (!finished || !_mainThreadContext) return;
    _mainThreadContext->Post([this] { OnShowedAction(); });
}

}  // namespace QuestEngine::MediationAds
