#include <gtest/gtest.h>

#include "Apps/Common/RegisterTypes.h"
#include "Engine/Runtime/Runtime.h"
#include "GameCore/Services/Dispatchers/TickebleManager.h"
#include "GameCore/Services/Pool/PoolVariable.h"

namespace Tests {
namespace {

// The game's scene publishes its pool, with one-shot sound emitters waiting, and has both dispatchers.
TEST(ShippedPoolTest, TheGameScenePublishesItsPoolAndDispatchers) {
    AlpacaGame::RegisterAllTypes();
    Engine::Runtime::Options options;
    options.resources = ALPACA_SOURCE_DIR "/Resources";
    Engine::Runtime runtime(options);
    runtime.LoadScene("Game");
    runtime.Frame(1.0f / 60.0f);
    GameCore::Pool* pool = runtime.Assets().Load<GameCore::PoolVariable>("Data/Pool/Variable").Value().Get();
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->PoolDict().at("Sound").size(), 4u);
    EXPECT_NE(TickebleManager::Instance(), nullptr);
    EXPECT_NE(FixedTickebleManager::Instance(), nullptr);
}

}  // namespace
}  // namespace Tests
