/*
 * Drives the advertising service frame by frame and compares its reports, in order, with the
 * expected list. The fixture registers one receiver for banners, interstitials and rewarded videos
 * before a test starts anything, so early reports are caught too. Frames moves the time at 60
 * frames a second, and the frame counts in the tests are chosen around loading and a three second
 * countdown. The ad break test goes through callbacks of its own instead of the receiver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Core/Scene.h"
#include "Engine/Services/Ads/Advertising.h"
#include "Engine/UI/Label.h"
#include "Tests/Support/EngineTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

/// Writes down every report of the back end, in order.
class Receiver : public Engine::Asset,
                 public Engine::IBannerAdListener,
                 public Engine::IInterstitialAdListener,
                 public Engine::IRewardedVideoAdListener {
public:
    // Tests compare the whole list or its last entry, so a changed text or an extra report breaks
    // them.
    std::vector<std::string> heard;

    void onBannerLoaded(bool) override { heard.push_back("banner loaded"); }
    // Has a text of its own, so a test can tell which of the two overloads was called.
    void onBannerLoaded(int, bool) override { heard.push_back("banner loaded with height"); }
    void onBannerFailedToLoad() override { heard.push_back("banner failed"); }
    void onBannerShown() override { heard.push_back("banner shown"); }
    void onBannerClicked() override { heard.push_back("banner clicked"); }
    void onBannerExpired() override { heard.push_back("banner expired"); }
    void onInterstitialLoaded(bool) override { heard.push_back("interstitial loaded"); }
    void onInterstitialFailedToLoad() override { heard.push_back("interstitial failed"); }
    void onInterstitialShowFailed() override { heard.push_back("interstitial show failed"); }
    void onInterstitialShown() override { heard.push_back("interstitial shown"); }
    void onInterstitialClosed() override { heard.push_back("interstitial closed"); }
    void onInterstitialClicked() override { heard.push_back("interstitial clicked"); }
    void onInterstitialExpired() override { heard.push_back("interstitial expired"); }
    void onRewardedVideoLoaded(bool) override { heard.push_back("video loaded"); }
    void onRewardedVideoFailedToLoad() override { heard.push_back("video failed"); }
    void onRewardedVideoShowFailed() override { heard.push_back("video show failed"); }
    void onRewardedVideoShown() override { heard.push_back("video shown"); }
    void onRewardedVideoFinished(double amount, std::string name) override {
        // The amount is cut to a whole number, since std::to_string of a double would write
        // 1.000000.
        heard.push_back("video finished " + std::to_string(static_cast<int>(amount)) + " " + name);
    }
    void onRewardedVideoClosed(bool finished) override {
        heard.push_back(finished ? "video closed watched" : "video closed early");
    }
    void onRewardedVideoExpired() override { heard.push_back("video expired"); }
    void onRewardedVideoClicked() override { heard.push_back("video clicked"); }
};

using Heard = std::vector<std::string>;

class AdvertisingTest : public EngineTest {
protected:
    AdvertisingTest() {
        // The names here make up the path /AdCard/Panel/Countdown that the helpers below look up;
        // rename them together.
        Write("Engine/AdCard.yaml", R"(entity:
  name: AdCard
  components: [{Canvas: {}}]
  children:
    - name: Panel
      children:
        - {name: Countdown, components: [{Label: {}}]}
)");
        Write("Scenes/Main.yaml", "entities: []\n");
        Start().LoadScene("Main");
        ads = &Engine::Advertising::Current();
        ads->SetBannerCallbacks(&receiver);
        ads->SetInterstitialCallbacks(&receiver);
        ads->SetRewardedVideoCallbacks(&receiver);
    }
    bool CardShown() { return Engine().ActiveScene().Find("/AdCard") != nullptr; }
    // Call it only while the card is in the scene, as the lookup is followed without a check.
    std::string Countdown() {
        return Engine().ActiveScene().Find("/AdCard/Panel/Countdown")->GetComponent<Engine::Label>()->Text();
    }

    LogGuard log;
    Receiver receiver;
    Engine::Advertising* ads = nullptr;
};

TEST_F(AdvertisingTest, ARewardedVideoWatchedToTheEndIsReportedFinishedAndLoadsAgain) {
    ads->Initialize("key", Engine::AdType::RewardedVideo, true);
    EXPECT_FALSE(ads->IsLoaded(Engine::AdType::RewardedVideo));
    // Loading takes time: nothing is ready right after Initialize, and 70 frames, about 1.2 s, are
    // enough.
    Frames(70);
    ASSERT_TRUE(ads->IsLoaded(Engine::AdType::RewardedVideo));
    EXPECT_FALSE(ads->IsLoaded(Engine::AdType::Interstitial));

    ads->Show(Engine::AdType::RewardedVideo, "revive");
    EXPECT_EQ(ads->Placement(), "revive");
    EXPECT_EQ(ads->SecondsLeft(), 3);
    Frames(2);
    EXPECT_TRUE(CardShown());
    EXPECT_EQ(Countdown(), "3");
    // 122 of the 180 frames have passed, so 0.97 s are left and the label shows it rounded up as
    // 1.
    Frames(120);
    EXPECT_EQ(Countdown(), "1");
    EXPECT_FALSE(ads->IsLoaded(Engine::AdType::RewardedVideo));
    // 181 frames since Show, one past the three seconds, so the end has been reported. The reward
    // comes before the closing.
    Frames(59);
    EXPECT_EQ(receiver.heard,
              (Heard{"video loaded", "video shown", "video finished 1 Reward", "video closed watched"}));
    Frames(1);
    EXPECT_FALSE(CardShown());
    // A second later the next video is ready without another Initialize.
    Frames(60);
    EXPECT_TRUE(ads->IsLoaded(Engine::AdType::RewardedVideo));
}

TEST_F(AdvertisingTest, ClosingEarlyGrantsNothingAndShowingWhatIsNotReadyFails) {
    ads->Initialize("key", Engine::AdType::RewardedVideo | Engine::AdType::Interstitial, true);
    // The types are joined with a bitwise or, and AdTypes gives the joined value back as one
    // number.
    EXPECT_EQ(ads->AdTypes(), 131);
    ads->Show(Engine::AdType::RewardedVideo);  // not loaded yet
    ads->Show(Engine::AdType::Banner);         // not started
    Frames(70);
    ads->Show(Engine::AdType::Interstitial);
    // This refusal does not use up the loaded video: it can be shown further down, and the list
    // has only one "video loaded".
    ads->Show(Engine::AdType::RewardedVideo);  // a card already shows
    Frames(60);
    ads->Close();
    // Time for the interstitial to load again after it was shown, which the list expects as its
    // second "interstitial loaded".
    Frames(70);
    ads->Show(Engine::AdType::RewardedVideo);
    Frames(30);
    // Half a second into the video, so "video closed early" comes with no "video finished" before
    // it.
    ads->Close();
    EXPECT_EQ(receiver.heard,
              (Heard{"video show failed", "banner failed", "interstitial loaded", "video loaded",
                     "interstitial shown", "video show failed", "interstitial closed", "interstitial loaded",
                     "video shown", "video closed early"}));
}

TEST_F(AdvertisingTest, ACardThatGoesWithItsSceneCountsAsClosedEarly) {
    ads->Initialize("key", Engine::AdType::RewardedVideo, true);
    Frames(70);
    ads->Show(Engine::AdType::RewardedVideo);
    Frames(1);
    // Loading the scene anew takes the card away without a call to Close; the service has to
    // notice this in the frames that follow.
    Engine().LoadScene("Main");
    Frames(2);
    EXPECT_FALSE(ads->IsShowing());
    EXPECT_EQ(receiver.heard.back(), "video closed early");
}

TEST_F(AdvertisingTest, ThePortalsAdBreakCompletesOrFailsWithAReason) {
    // Both callbacks write into this local by reference, so each request has to be over before the
    // test returns.
    std::vector<std::string> results;
    const auto completed = [&] { results.push_back("completed"); };
    const auto failed = [&](const std::string& why) { results.push_back(why); };
    // No Initialize comes first: an ad break has to work without it.
    ads->RequestRewardedAdBreak(completed, failed);
    // Refused while the first break is running, so its reason stands in the results ahead of the
    // first one's "completed".
    ads->RequestRewardedAdBreak(completed, failed);
    // 3.3 s, enough for the first break to run to its end and leave room for the next request.
    Frames(200);
    ads->RequestRewardedAdBreak(completed, failed);
    Frames(10);
    ads->Close();
    EXPECT_EQ(results, (std::vector<std::string>{"another advertisement is showing", "completed",
                                                 "the ad break was closed early"}));
}

TEST_F(AdvertisingTest, TheStartUpSettingsAreKeptForTheRun) {
    // The settings are made before Initialize and read after it, so starting up must not reset
    // them.
    ads->SetUserAge(9);
    ads->SetUserGender(Engine::AdUserGender::FEMALE);
    ads->DisableNetwork("network-3");
    ads->SetLogLevel(Engine::AdLogLevel::debug);
    ads->Initialize("key", 135, true);
    EXPECT_EQ(ads->UserAge(), 9);
    EXPECT_EQ(ads->UserGender(), Engine::AdUserGender::FEMALE);
    EXPECT_TRUE(ads->IsNetworkDisabled("network-3"));
    EXPECT_FALSE(ads->IsNetworkDisabled("network-4"));
    EXPECT_TRUE(ads->Consent());
    // The number is the length of the list of networks and has to change along with it.
    EXPECT_EQ(Engine::Advertising::NetworkIds().size(), 30u);
    Frames(70);
    EXPECT_TRUE(ads->IsLoaded(Engine::AdType::Banner));
    ads->Show(Engine::AdType::Banner);
    // No frame runs after Show, so the banner's report has to come from within the call itself.
    EXPECT_EQ(receiver.heard.back(), "banner shown");
}

}  // namespace
}  // namespace Tests
