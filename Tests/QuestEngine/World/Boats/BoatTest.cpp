/*
 * Checks how a ship chooses its berth, how a boat flies the camera to its seat and back, and how
 * the player is taken aboard. The tests open a yaml scene, call the component or move an entity,
 * then step frames at sixty to the second and compare world poses. Events wired to the Recorder on
 * /Log give the order of starts and ends. Frame counts are chosen just past or short of a
 * component's delay, so changing a duration in a scene means changing the counts with it.
 */
#include <gtest/gtest.h>

#include "Engine/Animals/Animal.h"
#include "Engine/Animals/AnimalInput.h"
#include "Engine/Core/Entity.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Runtime/Time.h"
#include "QuestEngine/World/Boats/Boat.h"
#include "QuestEngine/World/Boats/HarborShipsManager.h"
#include "Tests/QuestEngine/World/Boats/PoseTest.h"

namespace Tests {
namespace {

using BoatTest = PoseTest;

TEST_F(BoatTest, TheShipWaitsAtTheBerthNearestThePlayerUntilCheckingStopsForGood) {
    Write("Data/Harbour.yaml", "assets:\n  Berths: {TransformRuntimeSet: {}}\n");
    Open(R"(
entities:
  - name: Player
    position: [-60, 0, 0]
  - name: Ship
  - name: Harbour
    components:
      - HarborShipsManager: {_player: /Player, _ship: /Ship, _startPoints: $Data/Harbour/Berths}
  - name: West
    position: [-100, 0, 5]
    rotation: [0, 90, 0]
    components: [{GameCore.TransformRuntimeSetValueSetter: {set: $Data/Harbour/Berths}}]
  - name: East
    position: [100, 0, 5]
    rotation: [0, -90, 0]
    components: [{GameCore.TransformRuntimeSetValueSetter: {set: $Data/Harbour/Berths}}]
)");
    // The player at x = -60 is about 40 from West and 160 from East, so the first look picks West.
    Frames(1);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(-100, 0, 5))) << "at once";
    EXPECT_TRUE(Same(RotationOf("/Ship"), RotationOf("/West")));

    At("/Player").GetTransform().SetPosition({60, 0, 0});
    // With the first frame this makes 51, still inside the one-second interval. The next 15 carry
    // it past 60, and the ship moves to East, now the nearer berth.
    Frames(50);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(-100, 0, 5))) << "within the second";
    Frames(15);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(100, 0, 5))) << "at the next look";
    EXPECT_TRUE(Same(RotationOf("/Ship"), RotationOf("/East")));

    // With every berth away the ship keeps its place, and takes up the watch again when one is back.
    At("/West").SetActive(false);
    At("/East").SetActive(false);
    Frames(65);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(100, 0, 5)));
    // The player still stands at x = 60, so West is the far berth. The ship goes there because it
    // is the one berth active.
    At("/West").SetActive(true);
    Frames(65);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(-100, 0, 5)));

    auto& harbour = Get<QuestEngine::HarborShipsManager>("/Harbour");
    // East is back and nearer to the player, so a running watch would move the ship. The 130
    // frames leave room for two looks.
    At("/East").SetActive(true);
    harbour.SetChecking(false);
    Frames(130);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(-100, 0, 5))) << "no longer follows";
    harbour.SetChecking(true);
    Frames(130);
    EXPECT_TRUE(Near(PositionOf("/Ship"), glm::vec3(-100, 0, 5))) << "and never again";
    // The flag reads true again although the ship has stayed at West through another 130 frames.
    // The flag therefore does not tell whether the watch is running.
    EXPECT_TRUE(harbour.Checking());
}

// The seat is a child of the boat, so its world position is (50, 4, -6), some 52 from the camera.
// A _duration of 2 makes a flight of 120 frames, and the four wired words tell the start and the
// end of each direction apart.
const char* const boatScene = R"(
entities:
  - name: Camera
    position: [0, 10, -20]
    rotation: [30, 0, 0]
  - name: Boat
    position: [50, 0, 0]
    components:
      - Boat:
          _duration: 2
          _cameraHolder: Seat
          _camera: /Camera
          _onStartToStartPosition: [{target: "/Log:Recorder", call: Say, with: out}]
          _onCompleteToStartPosition: [{target: "/Log:Recorder", call: Say, with: aboard}]
          _onStartCompleteReturn: [{target: "/Log:Recorder", call: Say, with: back}]
          _onCompleteReturn: [{target: "/Log:Recorder", call: Say, with: returned}]
    children:
      - name: Seat
        position: [0, 4, -6]
        rotation: [10, 45, 0]
  - name: Log
    components: [{Recorder: {}}]
)";

TEST_F(BoatTest, TheCameraFliesAboardAndBackToWhereItWasEachTellingItsStartAndItsEnd) {
    Open(boatScene);
    auto& boat = Get<QuestEngine::Boat>("/Boat");
    // The pose is copied before the first call, because the way back must end exactly here.
    const glm::vec3 before = PositionOf("/Camera");
    const glm::quat turned = RotationOf("/Camera");

    boat.CameraToStart();
    // No frame has run yet, so the start is told from within CameraToStart itself.
    EXPECT_EQ(Journal(), Lines{"Log:out"});
    Frames(60);
    EXPECT_GT(glm::distance(PositionOf("/Camera"), before), 1) << "on the way";
    EXPECT_GT(glm::distance(PositionOf("/Camera"), PositionOf("/Boat/Seat")), 0.1f);
    EXPECT_EQ(Journal(), Lines{"Log:out"});
    // Together with the first 60 frames this makes 122, two more than the flight needs, so that
    // rounding of the frame times cannot leave the end untold.
    Frames(62);
    EXPECT_TRUE(Near(PositionOf("/Camera"), PositionOf("/Boat/Seat")));
    EXPECT_TRUE(Same(RotationOf("/Camera"), RotationOf("/Boat/Seat")));
    EXPECT_EQ(Journal(), (Lines{"Log:out", "Log:aboard"}));

    boat.ReturnCamera();
    Frames(122);
    EXPECT_TRUE(Near(PositionOf("/Camera"), before));
    EXPECT_TRUE(Same(RotationOf("/Camera"), turned));
    EXPECT_EQ(Journal(), (Lines{"Log:out", "Log:aboard", "Log:back", "Log:returned"}));
}

TEST_F(BoatTest, TheEndOfACameraMoveIsToldInRealTimeWhateverTheGameSpeed) {
    Open(boatScene);
    Engine::Time::SetTimeScale(0.5f);
    Get<QuestEngine::Boat>("/Boat").CameraToStart();
    // At half speed 122 frames are about one second of game time, so the camera is near the middle
    // of its two-second flight when the end is told.
    Frames(122);
    // The time scale is set on the class and not on the scene, so it is put back before the checks
    // and does not carry over into later tests.
    Engine::Time::SetTimeScale(1);
    EXPECT_EQ(Journal(), (Lines{"Log:out", "Log:aboard"})) << "two real seconds have gone by";
    EXPECT_GT(glm::distance(PositionOf("/Camera"), PositionOf("/Boat/Seat")), 0.1f)
        << "while the camera, at half speed, is still on its way";
}

TEST_F(BoatTest, ThePlayerWhoWalksOnBoardRidesWithTheBoatStillAndOutOfReach) {
    Open(R"(
entities:
  - name: Ground
    position: [-32, 0, -32]
    components:
      - Terrain: {gridSize: 32, cellSize: 2}
      - TerrainCollider: {}
  - name: Boat
    position: [10, 0, 0]
    children:
      - name: Gangway
        position: [0, 1, 0]
        components:
          - BoxCollider: {isTrigger: true, size: [4, 2, 4]}
          - BoatTrigger: {_boat: .., _onTriggerEnter: [{target: "/Log:Recorder", call: Say, with: aboard}]}
  - name: Alpaca
    tag: Player
    components:
      - Animal: {}
      - AnimalInput: {}
  - name: Crate
    position: [-10, 1, 0]
    components:
      - BoxCollider: {}
      - Rigidbody: {isKinematic: true}
  - name: Log
    components: [{Recorder: {}}]
)");
    Frames(10);
    // The trigger is centred on (10, 1, 0) and spans x from 8 to 12, so the crate lands inside it.
    // It lacks the Player tag, so nothing is told and it gets no parent.
    At("/Crate").GetTransform().SetPosition({10, 1, 0});
    Frames(10);
    EXPECT_TRUE(Journal().empty()) << "only the player boards";
    EXPECT_EQ(At("/Crate").Parent(), nullptr);

    auto& animal = Get<Engine::Animal>("/Alpaca");
    // The animal is given a direction first, so that the zero direction and zero speed found after
    // boarding are the work of the trigger.
    animal.Move({1, 0, 0}, true);
    At("/Alpaca").GetTransform().SetPosition({9, 0, 0});
    Frames(10);
    // Stops the test here if nobody boarded, since the next line looks the alpaca up under the
    // boat and dereferences what it finds.
    ASSERT_EQ(Journal(), Lines{"Log:aboard"});
    Engine::Entity& alpaca = At("/Boat/Alpaca");
    EXPECT_FALSE(animal.IsEnabled());
    EXPECT_FALSE(alpaca.GetComponent<Engine::AnimalInput>()->IsEnabled());
    EXPECT_TRUE(alpaca.GetComponent<Engine::Rigidbody>()->IsKinematic());
    EXPECT_EQ(animal.SpeedMultiplier(), 0);
    EXPECT_EQ(animal.MoveDirection(), glm::vec3(0));

    const glm::vec3 aboard = alpaca.GetTransform().Position();
    // The alpaca's own movement is off, so a shift by the boat's full 30 can come only from being
    // its child.
    At("/Boat").GetTransform().Translate({0, 0, 30});
    Frames(10);
    EXPECT_TRUE(Near(alpaca.GetTransform().Position(), aboard + glm::vec3(0, 0, 30))) << "carried along";
}

}  // namespace
}  // namespace Tests
