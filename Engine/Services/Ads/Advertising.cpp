/*
 * Simulates an ad network with a timed card. Initialize starts the load waits and hooks Advance
 * into the Input phase, where it counts down those waits and the time of the open card. Show and
 * RequestRewardedAdBreak both go through Open, and a card ends in Finish, which reports the
 * outcome to the format's receiver or the break's callbacks. _showing ties this together: zero
 * means no card is up, and at most one card is up at a time.
 */
#include "Engine/Services/Ads/Advertising.h"

#include <cmath>

#include "Engine/Core/Lifecycle.h"
#include "Engine/Data/Enums.h"
#include "Engine/Loading/AssetDatabase.h"
#include "Engine/Loading/Template.h"
#include "Engine/Log/Log.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Runtime/Time.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Label.h"

namespace Engine {

namespace {

const char* FormatName(int adType) {
    switch (adType) {
        case AdType::Interstitial:
            return "interstitial";
        case AdType::Banner:
            return "banner";
        case AdType::RewardedVideo:
            return "rewarded video";
        default:
            return "ad break";
    }
}

/// Calls a receiver if it is still there; what it throws is logged and the back end goes on.
template <class Receiver, class Call>
void Tell(const Ref<Receiver>& receiver, const char* what, Call call) {
    // Null when no receiver is registered or the registered one is gone; the event is then
    // dropped, not kept for later.
    Receiver* r = receiver.Get();
    if (!r) return;
    // The listener interfaces don't derive from Object, so this casts across to the receiver's
    // Object side; the result is null for a receiver that has none.
    Lifecycle::Guard(what, dynamic_cast<const Object*>(r), [r, &call] { call(*r); });
}

}  // namespace

void Advertising::Describe(Type<Advertising>& type) {
    type.Field("cardSeconds", &Advertising::cardSeconds)
        .Field("loadSeconds", &Advertising::loadSeconds)
        .Operation("Close", &Advertising::Close)
        .Operation("DisableNetwork", &Advertising::DisableNetwork)
        .Property("IsShowing", &Advertising::IsShowing)
        .Property("SecondsLeft", &Advertising::SecondsLeft);
}

Advertising& Advertising::Current() {
    return Runtime::Current().Assets().Load<Advertising>("Engine/Advertising");
}

const std::vector<std::string>& Advertising::NetworkIds() {
    // The local back end draws on no network; these are the names a designer may switch off.
    static const std::vector<std::string> ids = [] {
        std::vector<std::string> names;
        for (int i = 1; i <= 30; ++i)
            names.push_back("network-" + std::to_string(i));
        return names;
    }();
    // Built once, on the first call, and holds "network-1" to "network-30".
    return ids;
}

// May be called again: formats already started keep their state and remaining wait, and formats
// missing from the new mask stay started.
void Advertising::Initialize(const std::string& applicationKey, int adTypes, bool consent) {
    _applicationKey = applicationKey;
    _adTypes = adTypes;
    _consent = consent;
    _initialized = true;
    for (Format& format : _formats) {
        // Compares the whole value because Interstitial is 3, two bits. A mask of 135 (3 + 4 +
        // 128) starts all three formats, while a mask of 1 starts none.
        const bool wanted = (adTypes & format.type) == format.type;
        if (wanted && !format.started) format.untilLoaded = loadSeconds;
        format.started = format.started || wanted;
    }
    Attach();
    Report("advertising started with the local card for ad types " + std::to_string(adTypes));
}

void Advertising::Attach() {
    // Phase work is added and not replaced, so a second hook would run Advance twice a frame and
    // halve the card's time.
    if (_attached) return;
    _attached = true;
    Ref<Advertising> self(this);
    // Unscaled time keeps loads and the card running while the game is paused with a time scale of
    // zero. The hook holds a Ref, so it does nothing once this asset is gone.
    Runtime::Current().OnPhase(FramePhase::Input, [self] {
        if (Advertising* ads = self.Get()) ads->Advance(Time::UnscaledDeltaTime());
    });
}

Advertising::Format* Advertising::Find(int adType) {
    for (Format& format : _formats)
        if (format.type == adType) return &format;
    return nullptr;
}

const Advertising::Format* Advertising::Find(int adType) const {
    return const_cast<Advertising*>(this)->Find(adType);
}

bool Advertising::IsLoaded(int adType) const {
    const Format* format = Find(adType);
    // False for every format while any card is up, which is what makes Show refuse a second card.
    return format && format->loaded && _showing == 0;
}

void Advertising::Show(int adType) {
    Show(adType, "");
}

void Advertising::Show(int adType, const std::string& placement) {
    if (!IsLoaded(adType)) {
        Report(std::string("no ") + FormatName(adType) + " is ready to show");
        ShowFailed(adType);
        return;
    }
    _placement = placement;
    Open(adType);
    switch (adType) {
        case AdType::Interstitial:
            Tell(_interstitial, "onInterstitialShown", [](auto& r) { r.onInterstitialShown(); });
            break;
        case AdType::Banner:
            Tell(_banner, "onBannerShown", [](auto& r) { r.onBannerShown(); });
            break;
        default:
            Tell(_rewarded, "onRewardedVideoShown", [](auto& r) { r.onRewardedVideoShown(); });
    }
}

void Advertising::RequestRewardedAdBreak(std::function<void()> completed,
                                         std::function<void(const std::string&)> failed) {
    // Refused before the stored callbacks are touched, so a break already running keeps its own. A
    // break needs no Initialize and no loaded format.
    if (_showing != 0) {
        if (failed) failed("another advertisement is showing");
        return;
    }
    _breakCompleted = std::move(completed);
    _breakFailed = std::move(failed);
    _placement.clear();
    Open(portalBreak);
}

void Advertising::ShowFailed(int adType) {
    switch (adType) {
        case AdType::Interstitial:
            Tell(_interstitial, "onInterstitialShowFailed", [](auto& r) { r.onInterstitialShowFailed(); });
            break;
        case AdType::Banner:
            Tell(_banner, "onBannerFailedToLoad", [](auto& r) { r.onBannerFailedToLoad(); });
            break;
        case AdType::RewardedVideo:
            Tell(_rewarded, "onRewardedVideoShowFailed", [](auto& r) { r.onRewardedVideoShowFailed(); });
            break;
        default:
            break;
    }
}

void Advertising::Open(int adType) {
    Attach();
    // Set before the card is made, because Instantiate wakes the copy at once and its hooks may
    // already ask IsShowing or SecondsLeft.
    _showing = adType;
    _shownSeconds = 0;
    // Stays false if making the card fails. Advance uses this to tell a card that never existed,
    // which runs its full time, from one destroyed midway.
    _cardMade = false;
    _countdownShown = -1;
    // Showing uses up the loaded ad. The portal break has no Format, so Find returns null for it.
    if (Format* format = Find(adType)) format->loaded = false;
    Report(std::string("showing the ") + FormatName(adType) + " card" +
           (_placement.empty() ? "" : " at placement '" + _placement + "'"));
    try {
        auto& card = Runtime::Current().Assets().Load<Template>("Engine/AdCard");
        _card = &Runtime::Current().Instantiate(card.Root());
        _cardMade = true;
        ShowCountdown();
    } catch (const std::exception& e) {
        // The ad still runs its course unseen, so offers behave as with a card.
        Log::Error(std::string("the advertisement card could not be shown: ") + e.what());
    }
}

int Advertising::SecondsLeft() const {
    if (_showing == 0) return 0;
    // Rounds up, so with 3 seconds in total and 0.4 shown, 2.6 left reads as 3, and 0 appears only
    // when the time is over.
    return static_cast<int>(std::ceil(std::max(0.0f, cardSeconds - _shownSeconds)));
}

void Advertising::Close() {
    if (_showing != 0) Finish(_shownSeconds >= cardSeconds);
}

void Advertising::Advance(float seconds) {
    for (Format& format : _formats) {
        // The format on the card does not reload while it shows; the others keep loading behind
        // it.
        if (!format.started || format.loaded || _showing == format.type) continue;
        format.untilLoaded -= seconds;
        if (format.untilLoaded <= 0) Loaded(format);
    }
    if (_showing == 0) return;
    _shownSeconds += seconds;
    // A card that went with its scene counts as closed by the player.
    if (_cardMade && !_card && _shownSeconds < cardSeconds) {
        Finish(false);
        return;
    }
    if (_shownSeconds >= cardSeconds) {
        Finish(true);
        return;
    }
    ShowCountdown();
}

void Advertising::ShowCountdown() {
    // Touches the label only when the whole second changes. Open resets _countdownShown to -1, a
    // value SecondsLeft cannot return, so a new card gets its text on the first call.
    if (SecondsLeft() == _countdownShown) return;
    _countdownShown = SecondsLeft();
    Entity* card = _card.Get();
    Entity* line = card ? card->Find("Panel/Countdown") : nullptr;
    Label* label = line ? line->GetComponent<Label>() : nullptr;
    if (label) label->SetText(std::to_string(_countdownShown));
}

void Advertising::Loaded(Format& format) {
    // Set before the receiver is told, so it can call Show from inside its loaded callback.
    format.loaded = true;
    switch (format.type) {
        case AdType::Interstitial:
            Tell(_interstitial, "onInterstitialLoaded", [](auto& r) { r.onInterstitialLoaded(false); });
            break;
        case AdType::Banner:
            Tell(_banner, "onBannerLoaded", [](auto& r) { r.onBannerLoaded(false); });
            break;
        default:
            Tell(_rewarded, "onRewardedVideoLoaded", [](auto& r) { r.onRewardedVideoLoaded(false); });
    }
}

// Clears the card's state before telling anyone, since a receiver may open the next card from its
// callback; clearing afterwards would wipe that new card.
void Advertising::Finish(bool watched) {
    const int shown = _showing;
    _showing = 0;
    if (Entity* card = _card.Get()) Runtime::Current().Destroy(*card);
    _card = nullptr;
    // The wait starts anew at closing, so the same format cannot be shown again from its own
    // closed callback unless loadSeconds has passed.
    if (Format* format = Find(shown)) format->untilLoaded = loadSeconds;
    Report(std::string("the ") + FormatName(shown) + " card closed" + (watched ? "" : " early"));
    switch (shown) {
        case AdType::Interstitial:
            Tell(_interstitial, "onInterstitialClosed", [](auto& r) { r.onInterstitialClosed(); });
            break;
        case AdType::Banner:
            break;
        case AdType::RewardedVideo:
            // The reward comes before the closed report and only for a card that ran its time;
            // closing early gives just onRewardedVideoClosed(false).
            if (watched)
                Tell(_rewarded, "onRewardedVideoFinished",
                     [](auto& r) { r.onRewardedVideoFinished(1.0, "Reward"); });
            Tell(_rewarded, "onRewardedVideoClosed",
                 [watched](auto& r) { r.onRewardedVideoClosed(watched); });
            break;
        default: {
            // Moved into locals first, because a callback may request another break, which assigns
            // these members while the old function is still running.
            auto completed = std::move(_breakCompleted);
            auto failed = std::move(_breakFailed);
            const auto run = [&](const char* what, const std::function<void()>& work) {
                Lifecycle::Guard(what, this, work);
            };
            if (watched && completed) run("ad break completed", completed);
            if (!watched && failed) run("ad break failed", [&] { failed("the ad break was closed early"); });
        }
    }
}

void Advertising::Report(const std::string& line) const {
    // Silent by default, as _logLevel starts at none; debug and verbose log the same lines. The
    // card failure in Open bypasses this and is logged at any level.
    if (_logLevel != AdLogLevel::none) Log::Info(line);
}

void RegisterAdvertisingTypes() {
    // The strings are separate from the enumerators, so renaming one in code leaves its registered
    // name as it was.
    Enums::Add<AdUserGender>(
        "AdUserGender",
        {{"OTHER", AdUserGender::OTHER}, {"MALE", AdUserGender::MALE}, {"FEMALE", AdUserGender::FEMALE}});
    Enums::Add<AdLogLevel>(
        "AdLogLevel",
        {{"none", AdLogLevel::none}, {"debug", AdLogLevel::debug}, {"verbose", AdLogLevel::verbose}});
    Register<Advertising>("Engine.Advertising");
}

}  // namespace Engine
