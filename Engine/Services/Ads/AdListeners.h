#pragma once
#include <string>

namespace Engine {

/// The ad formats of the mediation back end, as bits of its ad-type mask.
namespace AdType {
inline constexpr int Interstitial = 3;
inline constexpr int Banner = 4;
inline constexpr int RewardedVideo = 128;
}  // namespace AdType

/// The user's gender as the back end names it.
enum class AdUserGender { OTHER, MALE, FEMALE };
enum class AdLogLevel { none, debug, verbose };

/// What the back end reports about banners to the receiver registered for them.
class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    virtual void onBannerLoaded(bool isPrecache) = 0;
    virtual void onBannerLoaded(int height, bool isPrecache) = 0;
    virtual void onBannerFailedToLoad() = 0;
    virtual void onBannerShown() = 0;
    virtual void onBannerClicked() = 0;
    virtual void onBannerExpired() = 0;
};

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    virtual void onInterstitialLoaded(bool isPrecache) = 0;
    virtual void onInterstitialFailedToLoad() = 0;
    virtual void onInterstitialShowFailed() = 0;
    virtual void onInterstitialShown() = 0;
    virtual void onInterstitialClosed() = 0;
    virtual void onInterstitialClicked() = 0;
    virtual void onInterstitialExpired() = 0;
};

class IRewardedVideoAdListener {
public:
    virtual ~IRewardedVideoAdListener() = default;
    virtual void onRewardedVideoLoaded(bool precache) = 0;
    virtual void onRewardedVideoFailedToLoad() = 0;
    virtual void onRewardedVideoShowFailed() = 0;
    virtual void onRewardedVideoShown() = 0;
    virtual void onRewardedVideoFinished(double amount, std::string name) = 0;
    /// `finished` is false when the player closed the video before its end.
    virtual void onRewardedVideoClosed(bool finished) = 0;
    virtual void onRewardedVideoExpired() = 0;
    virtual void onRewardedVideoClicked() = 0;
};

}  // namespace Engine
