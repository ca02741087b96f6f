/*
 * Checks two ways of moving the player: home after a rewarded advertisement, and to the nearest of
 * several points. In the first test the advertising provider is initialised once the scene is
 * open, and frames are then counted out so that an advertisement loads, is closed early or plays
 * to its end. A Recorder writes each readiness value into the journal, which shows when the
 * controller reported a change. The second test needs no frames, since the popup moves the player
 * within the call.
 */
#include <gtest/gtest.h>

#include "Engine/Animals/Animal.h"
#include "Engine/Core/Entity.h"
#include "Engine/Services/Ads/Advertising.h"
#include "QuestEngine/Quests/Advertising/ADListener.h"
#include "QuestEngine/World/Effects/Teleports.h"
#include "Tests/QuestEngine/World/Boats/PoseTest.h"

namespace Tests {
namespace {

using TeleportTest = PoseTest;

TEST_F(TeleportTest, HomeComesAfterAWatchedAdvertisementWhoseReadinessIsToldAsItChanges) {
    Write("Engine/AdCard.yaml", "entity: {name: AdCard, components: [{Canvas: {}}]}\n");
    Write("Data/Ads.yaml", R"(
assets:
  Video: {MediationRewardedVideoADListener: {}}
  Mediation: {MediationADSProvider: {_applicationKey: key, _listeners: [$Data/Ads/Video]}}
)");
    Write("Data/Player.yaml", "assets:\n  Animal: {AnimalProxy: {}}\n");
    Open(R"(
entities:
  - name: Ground
    position: [-32, 0, -32]
    components:
      - Terrain: {gridSize: 32, cellSize: 2}
      - TerrainCollider: {}
  - name: Home
    position: [20, 0, 20]
    rotation: [0, 180, 0]
  - name: Alpaca
    tag: Player
    rotation: [0, 30, 0]
    components:
      - Animal: {proxy: $Data/Player/Animal}
  - name: Teleport
    components:
      - TeleportHomeController:
          _home: /Home
          _player: $Data/Player/Animal
          _adsListener: $Data/Ads/Video
          _onAdsLoaded: [{target: "/Log:Recorder", call: TakeBool}]
  - name: Log
    components: [{Recorder: {}}]
)",
         true);
    Asset<QuestEngine::ADSProvider>("Data/Ads/Mediation").Initialize();
    // Two frames are too few for an advertisement to load, so the journal holds just the initial
    // false; the 70 that follow are enough.
    Frames(2);
    EXPECT_EQ(Journal(), Lines{"Log:false"}) << "the first value is told too";
    Frames(70);
    EXPECT_EQ(Journal(), (Lines{"Log:false", "Log:true"})) << "and each change, once";

    auto& teleport = Get<QuestEngine::TeleportHomeController>("/Teleport");
    auto& animal = Get<Engine::Animal>("/Alpaca");
    // The alpaca is turned 30 degrees and Home 180, so comparing with this later shows that the
    // journey takes Home's position but not its rotation.
    const glm::quat turned = RotationOf("/Alpaca");
    animal.SetSwimming(true);
    teleport.Teleport();
    // Checked before a frame runs: the call to Teleport ends the swimming, not the arrival.
    EXPECT_FALSE(animal.IsSwimming());
    // Half a second in, the advertisement is still playing, so Close cuts it short.
    Frames(30);
    Engine::Advertising::Current().Close();
    Frames(10);
    EXPECT_LT(glm::length(PositionOf("/Alpaca")), 0.5f) << "closed early: no journey";

    // The next advertisement needs time to load before a second try; the 200 frames after it let
    // that one play to the end.
    Frames(70);
    teleport.Teleport();
    Frames(200);
    EXPECT_LT(glm::distance(PositionOf("/Alpaca"), glm::vec3(20, 0, 20)), 0.1f) << "watched: home";
    EXPECT_TRUE(Same(RotationOf("/Alpaca"), turned)) << "facing as before";
    // One Recorder writes the journal, so two equal neighbours would mean a value told twice.
    for (size_t i = 1; i < Journal().size(); ++i)
        EXPECT_NE(Journal()[i], Journal()[i - 1]) << "a value is told only when it changes";
}

TEST_F(TeleportTest, TheOfferPutsThePlayerOnTheNearestPointTheFirstOfEquals) {
    Write("Data/Player.yaml", "assets:\n  Transform: {TransformVariable: {}}\n");
    Open(R"(
entities:
  - name: Player
    components: [{GameCore.TransformVariableSetter: {variable: $Data/Player/Transform}}]
  - name: Far
    position: [50, 0, 0]
  - name: North
    position: [0, 0, 10]
    rotation: [0, 90, 0]
  - name: East
    position: [10, 0, 0]
  - name: Offer
    components:
      - TeleportAppleTreeOfferPopup: {_points: [/Far, /North, /East], _player: $Data/Player/Transform}
  - name: Nowhere
    components:
      - TeleportAppleTreeOfferPopup: {_player: $Data/Player/Transform}
)");
    Get<QuestEngine::TeleportAppleTreeOfferPopup>("/Nowhere").Teleport();
    EXPECT_EQ(PositionOf("/Player"), glm::vec3(0)) << "no points, no journey";

    // From the origin North and East are both 10 m away and Far is 50. North wins by standing
    // before East in `_points`, not by being first in the list.
    Get<QuestEngine::TeleportAppleTreeOfferPopup>("/Offer").Teleport();
    EXPECT_LT(glm::distance(PositionOf("/Player"), glm::vec3(0, 0, 10)), 1e-4f);
    EXPECT_TRUE(Same(RotationOf("/Player"), RotationOf("/North")));

    // From here Far is 5 m away, East 35 and North about 46. Far has no rotation of its own, so
    // the identity must replace the 90 degrees taken from North.
    At("/Player").GetTransform().SetPosition({45, 0, 0});
    Get<QuestEngine::TeleportAppleTreeOfferPopup>("/Offer").Teleport();
    EXPECT_LT(glm::distance(PositionOf("/Player"), glm::vec3(50, 0, 0)), 1e-4f);
    EXPECT_TRUE(Same(RotationOf("/Player"), glm::quat(1, 0, 0, 0)));
}

}  // namespace
}  // namespace Tests
