/*
 * Checks the ad listeners and their provider against the engine's advertising back end. The
 * fixture writes a small project of its own, and Begin loads its scene, whose AdsController starts
 * the provider. Tests then show an ad through a listener, run frames so that the back end can load
 * and play it, and count how often the reward callback ran. They pin down when a callback runs: at
 * once, on a later frame, or not at all. The last test drives the web ad break with a clock of its
 * own.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "Engine/Log/LogCapture.h"
#include "Engine/Services/Ads/Advertising.h"
#include "QuestEngine/Quests/Advertising/CrossPlatformAds.h"
#include "QuestEngine/Quests/Advertising/DummyAds.h"
#include "QuestEngine/Quests/Advertising/MediationADSProvider.h"
#include "QuestEngine/Quests/Advertising/WebPortalAds.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::ADListener;

class AdsTest : public EngineTest {
protected:
    AdsTest() {
        Write("Engine/AdCard.yaml", "entity: {name: AdCard, components: [{Canvas: {}}]}\n");
        // The switch lists LinuxPlayer twice on purpose, with Dummy ahead of Video, so the order
        // of the entries decides which listener it picks. Banner is not among the provider's
        // listeners.
        Write("Data/Ads.yaml", R"(
assets:
  NoAds: {BoolVariable: {}}
  Age: {IntVariable: {_value: 9}}
  Banner: {MediationBannerADListener: {_noAds: $Data/Ads/NoAds}}
  Interstitial: {MediationInterstitialADListener: {_noAds: $Data/Ads/NoAds}}
  Video: {MediationRewardedVideoADListener: {_noAds: $Data/Ads/NoAds}}
  Mediation:
    MediationADSProvider:
      _applicationKey: key
      _age: $Data/Ads/Age
      _listeners: [$Data/Ads/Video, $Data/Ads/Interstitial]
      _networrksFromDisable: [second]
  Dummy: {DummyADListener: {_debug: true}}
  Switch:
    CrossPlatformAdListener:
      _platformListeners:
        - {_platform: WebGLPlayer, _listener: $Data/Ads/Video}
        - {_platform: LinuxPlayer, _listener: $Data/Ads/Dummy}
        - {_platform: LinuxPlayer, _listener: $Data/Ads/Video}
  Web: {WebPortalAdsListener: {}}
)");
        Write("Scenes/Main.yaml", R"(
entities:
  - {name: Ads, components: [{AdsController: {_provider: $Data/Ads/Mediation}}]}
)");
    }
    // Tests that use ads call this first, as the pointer is null until then. The files written by
    // the constructor must be in place by now.
    void Begin() {
        Start().LoadScene("Main");
        ads = &Engine::Advertising::Current();
    }
    template <class T>
    T& Asset(const std::string& name) {
        return Engine().Assets().Load<T>("Data/Ads/" + name);
    }
    ADListener& Listener(const std::string& name) { return Asset<ADListener>(name); }

    LogGuard log;
    Engine::Advertising* ads = nullptr;
    int granted = 0;
    // One counter serves all listeners of a test, so the expected values are running totals.
    std::function<void()> grant = [this] { ++granted; };
};

TEST_F(AdsTest, TheControllerStartsTheBackEndWithItsListenersFormatsAndTheStoredGender) {
    Begin();
    EXPECT_TRUE(ads->IsInitialized());
    EXPECT_EQ(ads->AdTypes(), 131);
    EXPECT_TRUE(ads->Consent());
    EXPECT_EQ(ads->UserAge(), 9);
    EXPECT_FALSE(ads->UserGender().has_value());
    EXPECT_TRUE(ads->IsNetworkDisabled("second"));
    EXPECT_EQ(Asset<QuestEngine::MediationAds::MediationADSProvider>("Mediation").networks,
              Engine::Advertising::NetworkIds());

    // The match is case-sensitive: "female" is stored but not passed on, while "FEMALE" is.
    // Loading the scene again makes the controller read the setting anew.
    for (const auto& [stored, passed] :
         std::vector<std::pair<std::string, bool>>{{"female", false}, {"FEMALE", true}}) {
        Engine().GetSettings().SetString("Gender", stored);
        Engine().LoadScene("Main");
        EXPECT_EQ(ads->UserGender().has_value(), passed) << stored;
    }
}

TEST_F(AdsTest, ARewardedVideoGrantsOnceWatchedAndNothingWhenClosedEarly) {
    Begin();
    ADListener& video = Listener("Video");
    EXPECT_FALSE(video.IsLoaded());
    // Loading takes frames, so the video is not ready right after the start. 70 are enough here.
    Frames(70);
    ASSERT_TRUE(video.IsLoaded());

    video.Show(grant);
    Frames(30);
    ads->Close();
    // Lets a report that is delivered on a later frame arrive. Without these frames a count of 0
    // would prove little.
    Frames(2);
    EXPECT_EQ(granted, 0);
    EXPECT_FALSE(ads->IsShowing());

    // The game goes on: the next video loads and, watched to the end, grants once on a later frame.
    Frames(70);
    ASSERT_TRUE(video.IsLoaded());
    // An empty callback adds nothing, so the count of 1 below shows that the second one took its
    // place.
    video.Show([] {});
    video.Show(grant);  // replaces the first callback
    Frames(200);
    EXPECT_EQ(granted, 1);
    // More frames must not run the same callback again.
    Frames(10);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsTest, AVideoReportedFromAnotherThreadGrantsOnTheMainThreadLater) {
    Begin();
    auto& video = Asset<QuestEngine::MediationAds::MediationRewardedVideoADListener>("Video");
    const std::thread::id main = std::this_thread::get_id();
    std::thread::id grantedOn;
    video.Show([&] { grantedOn = std::this_thread::get_id(); });
    // Plays the part of a back end that reports from its own thread. After the join the report has
    // been made, but no frame has run yet.
    std::thread reporter([&] { video.onRewardedVideoClosed(true); });
    reporter.join();
    // A default thread id stands for no thread, so the callback has not run so far.
    EXPECT_EQ(grantedOn, std::thread::id());
    Frames(1);
    EXPECT_EQ(grantedOn, main);
}

TEST_F(AdsTest, NoAdsCountsAsReadyButStillGrantsOnlyOnTheBackEndsReport) {
    Begin();
    Asset<GameCore::BoolVariable>("NoAds").SetValue(true);
    ADListener& interstitial = Listener("Interstitial");
    // With NoAds set the listener calls itself loaded at once, although the back end has had no
    // frames to load anything.
    EXPECT_TRUE(interstitial.IsLoaded());
    interstitial.Show(grant);  // not loaded yet: the back end reports a show failure
    EXPECT_EQ(granted, 0);
    Frames(70);
    interstitial.Show(grant);
    EXPECT_EQ(granted, 1);  // shown reports run the callback on the reporting thread

    // A banner reported shown twice runs its one callback twice.
    auto& banner = Asset<QuestEngine::MediationAds::MediationBannerADListener>("Banner");
    // Show alone adds nothing. The two reports take the count from 1 to 3.
    banner.Show(grant);
    banner.onBannerShown();
    banner.onBannerShown();
    EXPECT_EQ(granted, 3);
}

TEST_F(AdsTest, TheDummyGrantsAtOnceAndTheSwitchStartsTheFirstMatchingListenerOnce) {
    Begin();
    // Lives until the end of the test, so the count at the bottom covers the lines of both
    // listeners.
    Engine::LogCapture lines(Engine::LogCapture::Mode::Swallow);
    ADListener& dummy = Listener("Dummy");
    dummy.Show(grant);
    // A null callback must be accepted and leaves the count alone.
    dummy.Show(nullptr);
    EXPECT_EQ(granted, 1);

    ADListener& platformSwitch = Listener("Switch");
    EXPECT_TRUE(platformSwitch.IsLoaded());
    EXPECT_TRUE(platformSwitch.IsLoaded());
    // The reward comes without a frame being run, as the dummy grants it, which shows that the
    // first LinuxPlayer entry was chosen.
    platformSwitch.Show(grant);
    EXPECT_EQ(granted, 2);
    // Two IsLoaded calls and a Show leave a single line, so the switch started its listener once.
    EXPECT_EQ(lines.Lines().size(), 1u);
}

TEST_F(AdsTest, TheWebAdBreakWaitsItsSpacingAndAFailedBreakGrantsNothing) {
    Begin();
    ADListener& web = Listener("Web");
    web.Initialize();
    EXPECT_FALSE(web.IsLoaded());  // a fresh install waits the full spacing

    // Written before Initialize, which picks up the stored time. A date long past makes the break
    // due at once.
    Engine().GetSettings().SetString("LAST_SHOWED_ADS_TIME", "2001-01-01 10:00:00");
    web.Initialize();
    ASSERT_TRUE(web.IsLoaded());
    web.Show(grant);
    // Showing a break starts the spacing again straight away, before any frame has run.
    EXPECT_FALSE(web.IsLoaded());
    EXPECT_TRUE(Engine().GetSettings().HasKey("LAST_SHOWED_ADS_TIME"));
    Frames(200);
    EXPECT_EQ(granted, 1);

    web.Show(grant);
    Frames(10);
    {
        // The scope keeps the expected error to the Close call, which cuts the break short after
        // 10 frames.
        ExpectLogError error("WebPortal.WebPortalAdsListener.OnError");
        ads->Close();
    }
    // As many frames as the first break was given to grant, so a late grant would be seen.
    Frames(200);
    EXPECT_EQ(granted, 1);
}

TEST_F(AdsTest, TheWebAdBreakIsOfferedAgainOnceItsFullSpacingHasPassed) {
    using namespace std::chrono_literals;
    // Cut to whole seconds, as the stored time has no fractions and the checks below sit exactly
    // on the limit.
    auto now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
    Engine::Runtime::Options options;
    options.resources = Resources();
    // The clock reads now by reference, so adding to it moves the game's time without waiting. The
    // variable is declared ahead of the runtime and outlives it. The clock is an option of the
    // runtime, hence a runtime of the test's own instead of Begin.
    options.wallClock = [&now] { return std::chrono::system_clock::time_point(now); };
    Engine::Runtime runtime(options);
    runtime.LoadScene("Main");
    ADListener& web = runtime.Assets().Load<ADListener>("Data/Ads/Web");

    // The spacing is 180 seconds: after 179 the break is still held back, and one second more
    // offers it.
    web.Initialize();  // a fresh install
    now += 179s;
    EXPECT_FALSE(web.IsLoaded());
    now += 1s;
    ASSERT_TRUE(web.IsLoaded());

    web.Show(grant);
    // The count starts over from the Show, so the second wait is again 179 + 1 seconds and not
    // shortened by the first.
    web.Initialize();  // as at the next start: the break's time was stored
    now += 179s;
    EXPECT_FALSE(web.IsLoaded());
    now += 1s;
    EXPECT_TRUE(web.IsLoaded());
}

}  // namespace
}  // namespace Tests
