#pragma once
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Engine/Core/Asset.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Services/Ads/AdListeners.h"
#include "Engine/Types/Type.h"

namespace Engine {

/// The game's advertising back end, `$Engine/Advertising`. No advertising network is linked: an ad
/// is a plain card (the template `$Engine/AdCard`) that says so, stays `cardSeconds` and can be closed
/// early, and the back end reports it to the registered receivers as a network would. It serves both
/// doors the game knows: the mediation calls (formats by ad type, receivers per format) and the web
/// portal's rewarded ad break.
class Advertising : public Asset {
public:
    static void Describe(Type<Advertising>& type);

    /// The running engine's back end.
    static Advertising& Current();

    // What the game tells the mediation back end before it starts.
    void SetUserGender(AdUserGender gender) { _gender = gender; }
    void SetUserAge(int age) { _age = age; }
    void DisableNetwork(const std::string& network) { _disabledNetworks.insert(network); }
    void SetLogLevel(AdLogLevel level) { _logLevel = level; }
    /// Starts the formats of `adTypes` (a mask of AdType bits); each is ready `loadSeconds` later.
    /// The key is kept for the run and never written anywhere.
    void Initialize(const std::string& applicationKey, int adTypes, bool consent);

    bool IsInitialized() const { return _initialized; }
    int AdTypes() const { return _adTypes; }
    bool Consent() const { return _consent; }
    std::optional<AdUserGender> UserGender() const { return _gender; }
    int UserAge() const { return _age; }
    bool IsNetworkDisabled(const std::string& network) const { return _disabledNetworks.contains(network); }
    AdLogLevel LogLevel() const { return _logLevel; }
    /// The ids of the networks a designer may switch off.
    static const std::vector<std::string>& NetworkIds();

    bool IsLoaded(int adType) const;
    /// Shows a format; one that is not started, not loaded yet, or asked while a card shows reports
    /// a show failure (a banner: a load failure).
    void Show(int adType);
    void Show(int adType, const std::string& placement);

    void SetBannerCallbacks(IBannerAdListener* receiver) { _banner = receiver; }
    void SetInterstitialCallbacks(IInterstitialAdListener* receiver) { _interstitial = receiver; }
    void SetRewardedVideoCallbacks(IRewardedVideoAdListener* receiver) { _rewarded = receiver; }

    /// The web portal's rewarded ad break: `completed` when the card stayed its time, `failed` with a
    /// reason when it was closed early or could not show.
    void RequestRewardedAdBreak(std::function<void()> completed,
                                std::function<void(const std::string&)> failed);

    /// Closes the card now (its close button); before `cardSeconds` that is closing early.
    void Close();
    bool IsShowing() const { return _showing != 0; }
    /// Whole seconds left on the card, for its countdown.
    int SecondsLeft() const;
    const std::string& Placement() const { return _placement; }

    float cardSeconds = 3;
    float loadSeconds = 1;

private:
    static constexpr int portalBreak = -1;
    struct Format {
        int type;
        bool started = false;
        bool loaded = false;
        float untilLoaded = 0;
    };

    void Attach();
    void Advance(float seconds);
    void ShowCountdown();
    void Open(int adType);
    void Finish(bool watched);
    void Loaded(Format& format);
    void ShowFailed(int adType);
    Format* Find(int adType);
    const Format* Find(int adType) const;
    void Report(const std::string& line) const;

    bool _initialized = false;
    bool _attached = false;
    int _adTypes = 0;
    bool _consent = false;
    std::optional<AdUserGender> _gender;
    int _age = 0;
    std::set<std::string> _disabledNetworks;
    AdLogLevel _logLevel = AdLogLevel::none;
    std::string _applicationKey;
    Format _formats[3] = {{AdType::Interstitial}, {AdType::Banner}, {AdType::RewardedVideo}};

    Ref<IBannerAdListener> _banner;
    Ref<IInterstitialAdListener> _interstitial;
    Ref<IRewardedVideoAdListener> _rewarded;

    int _showing = 0;  // the ad type on the card, portalBreak, or 0
    float _shownSeconds = 0;
    std::string _placement;
    Ref<Entity> _card;
    bool _cardMade = false;
    int _countdownShown = -1;  // the seconds the card's countdown shows
    std::function<void()> _breakCompleted;
    std::function<void(const std::string&)> _breakFailed;
};

void RegisterAdvertisingTypes();

}  // namespace Engine
