#pragma once
#include <memory>
#include <string>

#include "Engine/Services/Ads/AdListeners.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Foundation/Variables/BoolVariable.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"
#include "QuestEngine/Quests/Advertising/MainThreadContext.h"

namespace QuestEngine::MediationAds {

/// One format of the mediation back end. With the no-ads setting on, the format counts as ready, but
/// Show still asks the back end and the callback runs only on its report.
class MediationADListener : public ADListener {
public:
    static void Describe(Engine::Type<MediationADListener>& type);

    virtual int AdType() const = 0;
    bool IsLoaded() override;
    void Show(std::function<void()> onAdShowed) override;
    /// Shows at a named placement; stores no callback.
    void Show(std::string placement);

protected:
    std::shared_ptr<MainThreadContext> _mainThreadContext;
    Engine::Ref<GameCore::BoolVariable> _noAds;
};

using WiredEventOnBannerLoadedPrecache = Engine::WiredEvent<bool>;
using WiredEventOnBannerLoadedHeightPrecache = Engine::WiredEvent<int, bool>;
using WiredEventOnInterstitialLoaded = Engine::WiredEvent<bool>;
using WiredEventOnRewardedVideoLoaded = Engine::WiredEvent<bool>;
using WiredEventRewardedVideo = Engine::WiredEvent<double, std::string>;
using WiredEventOnRewardedVideoClosed = Engine::WiredEvent<bool>;

/// Banners; the shown report runs the callback on the reporting thread, then raises its event.
class MediationBannerADListener : public MediationADListener, public Engine::IBannerAdListener {
public:
    static void Describe(Engine::Type<MediationBannerADListener>& type);

    int AdType() const override { return Engine::AdType::Banner; }
    void Initialize() override;

    void onBannerLoaded(bool isPrecache) override { _onBannerLoadedPrecache.Invoke(isPrecache); }
    void onBannerLoaded(int height, bool isPrecache) override {
        _onBannerLoadedHeightPrecache.Invoke(height, isPrecache);
    }
    void onBannerFailedToLoad() override { _onBannerFailedToLoad.Invoke(); }
    void onBannerShown() override;
    void onBannerClicked() override { _onBannerClicked.Invoke(); }
    void onBannerExpired() override { _onBannerExpired.Invoke(); }

private:
    WiredEventOnBannerLoadedPrecache _onBannerLoadedPrecache;
    WiredEventOnBannerLoadedHeightPrecache _onBannerLoadedHeightPrecache;
    GameCore::WiredEvent _onBannerFailedToLoad;
    GameCore::WiredEvent _onBannerShown;
    GameCore::WiredEvent _onBannerClicked;
    GameCore::WiredEvent _onBannerExpired;
};

/// Interstitials; the shown report raises its event, then runs the callback on the reporting thread.
class MediationInterstitialADListener : public MediationADListener, public Engine::IInterstitialAdListener {
public:
    static void Describe(Engine::Type<MediationInterstitialADListener>& type);

    int AdType() const override { return Engine::AdType::Interstitial; }
    void Initialize() override;

    void onInterstitialLoaded(bool isPrecache) override { _onInterstitialLoaded.Invoke(isPrecache); }
    void onInterstitialFailedToLoad() override { _onInterstitialFailedToLoad.Invoke(); }
    void onInterstitialShowFailed() override { _onInterstitialShowFailed.Invoke(); }
    void onInterstitialShown() override;
    void onInterstitialClosed() override { _onInterstitialClosed.Invoke(); }
    void onInterstitialClicked() override { _onInterstitialClicked.Invoke(); }
    void onInterstitialExpired() override { _onInterstitialExpired.Invoke(); }

private:
    WiredEventOnInterstitialLoaded _onInterstitialLoaded;
    GameCore::WiredEvent _onInterstitialFailedToLoad;
    GameCore::WiredEvent _onInterstitialShowFailed;
    GameCore::WiredEvent _onInterstitialShown;
    GameCore::WiredEvent _onInterstitialClosed;
    GameCore::WiredEvent _onInterstitialClicked;
    GameCore::WiredEvent _onInterstitialExpired;
};

/// Rewarded videos: only a video watched to its end grants, and the grant always runs on the main
/// thread, whichever thread the back end reports on.
class MediationRewardedVideoADListener : public MediationADListener, public Engine::IRewardedVideoAdListener {
public:
    static void Describe(Engine::Type<MediationRewardedVideoADListener>& type);

    int AdType() const override { return Engine::AdType::RewardedVideo; }
    /// Call on the main thread: it takes that thread's context for the grants.
    void Initialize() override;

    void onRewardedVideoLoaded(bool precache) override { _onRewardedVideoLoaded.Invoke(precache); }
    void onRewardedVideoFailedToLoad() override { _onRewardedVideoFailedToLoad.Invoke(); }
    void onRewardedVideoShowFailed() override { _onRewardedVideoShowFailed.Invoke(); }
    void onRewardedVideoShown() override { _onRewardedVideoShown.Invoke(); }
    void onRewardedVideoFinished(double amount, std::string name) override {
        _onRewardedVideoFinished.Invoke(amount, name);
    }
    void onRewardedVideoClosed(bool finished) override;
    void onRewardedVideoExpired() override { _onRewardedVideoExpired.Invoke(); }
    void onRewardedVideoClicked() override { _onRewardedVideoClicked.Invoke(); }

private:
    WiredEventOnRewardedVideoLoaded _onRewardedVideoLoaded;
    GameCore::WiredEvent _onRewardedVideoFailedToLoad;
    GameCore::WiredEvent _onRewardedVideoShowFailed;
    GameCore::WiredEvent _onRewardedVideoShown;
    WiredEventRewardedVideo _onRewardedVideoFinished;
    WiredEventOnRewardedVideoClosed _onRewardedVideoClosed;
    GameCore::WiredEvent _onRewardedVideoExpired;
    GameCore::WiredEvent _onRewardedVideoClicked;
};

}  // namespace QuestEngine::MediationAds
