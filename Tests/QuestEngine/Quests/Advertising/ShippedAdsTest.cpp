#include <gtest/gtest.h>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Ads/Advertising.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"

namespace Tests {
namespace {

// The game's provider starts the three mediation formats on this platform, and its rewarded switch
// grants once a video has been watched to the end.
TEST(ShippedAdsTest, TheProviderStartsEveryFormatAndTheRewardedSwitchGrants) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = ALPACA_SOURCE_DIR "/Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Game");
    runtime.Assets().Load<QuestEngine::ADSProvider>("Data/Ads/Provider").Initialize();
    Engine::Advertising& ads = Engine::Advertising::Current();
    EXPECT_EQ(ads.AdTypes(), 135);

    auto& rewarded = runtime.Assets().Load<QuestEngine::ADListener>("Data/Ads/Rewarded");
    for (int i = 0; i < 70; ++i)
        runtime.Frame(1.0f / 60.0f);
    ASSERT_TRUE(rewarded.IsLoaded());
    int granted = 0;
    rewarded.Show([&] { ++granted; });
    for (int i = 0; i < 200; ++i)
        runtime.Frame(1.0f / 60.0f);
    EXPECT_EQ(granted, 1);
    EXPECT_FALSE(ads.IsShowing());
}

}  // namespace
}  // namespace Tests
