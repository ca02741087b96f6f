/*
 * Tests the helpers that sit on a parent entity and follow the tasks of its children: spawning
 * loot near the player, pointing an arrow, outlining targets, and preparing a race or a fight
 * behind a screen cover. OpenHelpers builds the common scene and the shared assets, and each test
 * adds its own entities to it. A test then starts a task, lets frames or seconds pass, and looks
 * at positions, active entities and the journal. The probe and the recorders write to the same
 * journal, so the order of events from different helpers can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Engine/Log/LogCapture.h"
#include "Engine/Render/Outline.h"
#include "Engine/Types/Register.h"
#include "Engine/UI/Graphic.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/Loot/Loot.h"
#include "QuestEngine/Quests/TaskHelpers/Arrow.h"
#include "QuestEngine/Quests/TaskHelpers/NavigationHelpers.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "QuestEngine/Quests/Tasks/ReachTask.h"
#include "QuestEngine/Quests/Tasks/SimpleTasks.h"
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"
#include "Tests/QuestEngine/Quests/QuestRecorder.h"
#include "Tests/QuestEngine/World/Creatures/CreatureTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using Strings = std::vector<std::string>;

/// Notes "show NAME" for each transform a navigation event hands it.
class NavigationProbe : public Engine::Component {
public:
    // Makes Show callable by name, as `call: Show` in the scene texts needs.
    static void Describe(Engine::Type<NavigationProbe>& type) {
        type.Operation("Show", &NavigationProbe::Show);
    }
    // The fixture calls this for each test, but the type must be registered once per process. The
    // static's initializer runs on the first call alone, and the cast to void keeps the unused
    // variable from causing a warning.
    static void Prepare() {
        static const bool registered = [] {
            Engine::Register<NavigationProbe>("Tests.NavigationProbe");
            return true;
        }();
        (void)registered;
    }
    // A null transform is noted as "show null", so a wrong event fails a comparison and does not
    // crash the test.
    void Show(Engine::Transform* point) {
        Recorder::Journal().push_back("show " + (point ? point->Name() : "null"));
    }
};

/// The creature tests' field, with a recorder, a probe, a countdown clock and a screen cover, and
/// the assets $Data/Help/Player (holding the player), Targets and Apple, and $Templates/Apple.
class TaskHelpersTest : public CreatureTest {
protected:
    // Both types have to be registered before OpenField reads a scene that names them.
    TaskHelpersTest() {
        QuestRecorder::Prepare();
        NavigationProbe::Prepare();
    }
    // `more` holds further entities at the top level, indented by two spaces. The cover starts
    // fully transparent, and its fade time of 0.25 seconds is what the timing in the race and
    // fight tests builds on.
    void OpenHelpers(const std::string& more) {
        Write("Data/Help.yaml", R"(
assets:
  Player: {TransformVariable: {}}
  Targets: {TransformRuntimeSet: {}}
  Apple: {Loot: {}}
)");
        Write("Templates/Apple.yaml", "entity:\n  name: Apple\n");
        OpenField(R"(
  - name: Log
    components: [{Tests.Recorder: {}}, {Tests.QuestRecorder: {}}, {Tests.NavigationProbe: {}}]
  - name: Clock
    components: [{OnTicksTimer: {}}]
  - name: Canvas
    components: [{Canvas: {}}]
    children:
      - name: Shade
        components:
          - RectTransform: {}
          - Image: {color: [0, 0, 0, 0]}
          - FadeInOut: {_graphic: ., _time: 0.25}
)" + more);
        // The variable can be filled only now, since the player entity exists once the field is
        // open.
        Asset<GameCore::TransformVariable>("Data/Help/Player").SetValue(&Player().GetTransform());
    }
    GameCore::TransformRuntimeSet& Targets() {
        return Asset<GameCore::TransformRuntimeSet>("Data/Help/Targets");
    }
    QuestEngine::Loot* Apple() { return &Asset<QuestEngine::Loot>("Data/Help/Apple"); }
    /// The flat positions of the copies of the apple made since the last call.
    std::vector<glm::vec3> NewApples() {
        // Copies are recognised as scene roots named Apple, and multiplying by (1, 0, 1) drops
        // their height.
        std::vector<glm::vec3> apples;
        for (const auto& root : Engine().ActiveScene().Roots()) {
            if (root->Name() == "Apple")
                apples.push_back(root->GetTransform().Position() * glm::vec3(1, 0, 1));
        }
        // Skips the apples returned before, which relies on new roots being listed after the old
        // ones. With 5 seen and 10 in the scene, the first 5 are erased, 5 are returned and the
        // count below becomes 10. The minimum keeps the erased range inside the list when there
        // are fewer.
        apples.erase(apples.begin(),
                     apples.begin() + static_cast<long>(std::min(_applesSeen, apples.size())));
        _applesSeen += apples.size();
        return apples;
    }
    Strings Take() { return std::exchange(Recorder::Journal(), {}); }

private:
    size_t _applesSeen = 0;
};

/// Within `reach` of the player at the origin and within 60 degrees of its forward +z.
void ExpectInSector(const std::vector<glm::vec3>& apples, float reach, const std::string& when) {
    // An empty list passes, so the tests check the number of apples separately where it matters.
    for (const glm::vec3& apple : apples) {
        EXPECT_LE(glm::length(apple), reach + 0.01f) << when;
        // The angle is measured from +z, and the absolute value treats left and right alike: (1,
        // 0, 1) gives 45 degrees, while a point straight behind gives 180 and fails.
        EXPECT_LE(glm::degrees(std::atan2(std::abs(apple.x), apple.z)), 60.01f) << when;
    }
}

TEST_F(TaskHelpersTest, ASectorSpawnerHelpsACollectTaskCloserToThePlayerAsTheTaskNearsItsEnd) {
    OpenHelpers(R"(
  - name: Orchard
    components:
      - SectorSpawner: {_player: /Player, _template: $Templates/Apple, _timeFromEndTask: 5}
    children:
      - name: Apples
        active: false
        components: [{CollectTask: {_count: 5, _loot: $Data/Help/Apple, _targets: $Data/Help/Targets}}]
  - name: Tree
    position: [20, 0, -20]
)");
    // The tree is about 28 away, farther than any of the spawn distances checked below, so it does
    // not hold the help back.
    Targets().Add(&At("/Tree").GetTransform());
    auto& task = Get<QuestEngine::CollectTask>("/Orchard/Apples");
    task.StartTask();
    EXPECT_TRUE(NewApples().empty()) << "the first help comes two frames later";
    Frames(3);
    std::vector<glm::vec3> apples = NewApples();
    EXPECT_EQ(apples.size(), 5u);
    // The distance shrinks with the share still to collect: 10 at none of five, 8 at one, 4 at
    // three and 2 at four, which is 10 x (5 - collected) / 5.
    ExpectInSector(apples, 10, "at the start");

    task.OnLootPicuped(Apple());
    apples = NewApples();
    EXPECT_EQ(apples.size(), 5u) << "every target far: the pick-up brings help at once";
    ExpectInSector(apples, 8, "one of five collected");

    // Now the tree is about 4.2 away, inside the 6 that the same rule gives for two of five.
    At("/Tree").GetTransform().SetPosition({3, 0, 3});
    task.OnLootPicuped(Apple());
    EXPECT_TRUE(NewApples().empty()) << "a target within reach: no help";
    At("/Tree").GetTransform().SetPosition({20, 0, -20});
    task.OnLootPicuped(Apple());
    ExpectInSector(NewApples(), 4, "three of five collected");

    // Five seconds are one period of the spawner's `_timeFromEndTask`, so exactly one timed help
    // is expected.
    Play(5);
    apples = NewApples();
    EXPECT_EQ(apples.size(), 5u) << "the help that comes every five seconds";
    ExpectInSector(apples, 4, "the timed help");
    task.OnLootPicuped(Apple());
    apples = NewApples();
    EXPECT_EQ(apples.size(), 5u);
    ExpectInSector(apples, 2, "four of five collected");

    task.SetCurrentCount(7);  // as a fill-stat task may count beyond its number
    Play(5);
    EXPECT_TRUE(NewApples().empty()) << "nothing is left to spawn";
    task.SetCurrentCount(0);
    // This is the fifth pick-up of the test, and the task ends with it although the count was just
    // set to 0.
    task.OnLootPicuped(Apple());
    EXPECT_FALSE(At("/Orchard/Apples").ActiveSelf()) << "the task is done";
    // Discards whatever the last pick-up brought, so the next check sees timed help alone. Eleven
    // seconds would hold two more periods.
    NewApples();
    Play(11);
    EXPECT_TRUE(NewApples().empty()) << "the timed help ended with the task";
}

TEST_F(TaskHelpersTest, TheNavigatorPointsItsArrowToTheNearestLiveTargetUntilTheTaskIsDone) {
    OpenHelpers(R"(
  - name: Pointer
    components: [{Arrow: {_arrowEntity: /Pointer/Graphic, _arrowTrnaform: /Pointer/Graphic}}]
    children: [{name: Graphic}]
  - name: Hunt
    components:
      - TargetsNavigator: {_arrow: /Pointer, _player: $Data/Help/Player, _autoUpdateTargets: true}
      - TargetsOutlineSelector: {}
    children:
      - name: Kill
        active: false
        components: [{KillTask: {_count: 2, _targets: $Data/Help/Targets}}]
  - {name: Bear, position: [0, 0, 25], components: [{Outline: {}}]}
  - {name: Stone, position: [0, 0, 30]}
  - {name: Wolf, position: [15, 0, 0]}
  - {name: Fox, position: [-5, 0, 0], active: false}
)");
    // The outline is switched off first, so finding it on proves that the selector did it. Stone
    // has no outline and must be passed over without harm.
    Get<Engine::Outline>("/Bear").SetEnabled(false);
    Targets().Add(&At("/Bear").GetTransform());
    Targets().Add(&At("/Stone").GetTransform());
    Engine::Entity& graphic = At("/Pointer/Graphic");
    // Each target lies along an axis from the player, so a forward component above 0.99, within
    // about 8 degrees, tells which way the arrow points.
    auto pointsTo = [&] { return graphic.GetTransform().Forward(); };
    auto& kill = Get<QuestEngine::KillTask>("/Hunt/Kill");
    kill.StartTask();
    EXPECT_TRUE(Get<Engine::Outline>("/Bear").IsEnabled()) << "the targets are outlined";
    Frames(3);  // past the first timed check, whose showing lasts until the arrow's next frame
    EXPECT_GT(pointsTo().z, 0.99f);
    EXPECT_FALSE(graphic.ActiveSelf()) << "the bear ahead lies within the arrow's cone";

    Targets().Add(&At("/Wolf").GetTransform());
    // A single frame is enough here: adding to the set makes the navigator look again without
    // waiting for its timed check.
    Frames(1);
    EXPECT_GT(pointsTo().x, 0.99f) << "a new target nearer than the bear";
    EXPECT_TRUE(graphic.ActiveSelf()) << "the wolf to the side lies outside the cone";

    Targets().Add(&At("/Fox").GetTransform());
    Frames(3);
    EXPECT_GT(pointsTo().x, 0.99f) << "the nearest one is inactive: looked at again shortly";
    At("/Fox").SetActive(true);
    Frames(3);
    EXPECT_LT(pointsTo().x, -0.99f);

    Targets().Remove(&At("/Fox").GetTransform());
    // With Fox removed and Wolf at 40, Bear at 25 is the nearest again.
    At("/Wolf").GetTransform().SetPosition({0, 0, 40});
    Frames(1);
    EXPECT_GT(pointsTo().z, 0.99f) << "back to the bear";
    // Moving a target does not change the set, so the timed check has to notice it. 1.1 seconds is
    // just over one period.
    At("/Wolf").GetTransform().SetPosition({-8, 0, 0});
    Play(1.1f);
    EXPECT_LT(pointsTo().x, -0.99f) << "a target that moved is found by the check each second";

    for (const char* gone : {"/Wolf", "/Bear", "/Stone"})
        Targets().Remove(&At(gone).GetTransform());
    Frames(1);
    EXPECT_FALSE(graphic.ActiveSelf()) << "no targets, no arrow";

    Targets().Add(&At("/Wolf").GetTransform());
    Frames(1);
    EXPECT_TRUE(graphic.ActiveSelf());
    // Bear goes back into the set so that targets remain when the deaths are reported; the task's
    // count of 2 is then what hides the arrow.
    Targets().Add(&At("/Bear").GetTransform());
    kill.OnNPCDeath(&At("/Wolf"));
    kill.OnNPCDeath(&At("/Bear"));
    EXPECT_FALSE(graphic.ActiveSelf()) << "hidden when the task is done";
    // A new target and two seconds would bring the arrow back if the navigator still followed the
    // set or its timer.
    Targets().Add(&At("/Stone").GetTransform());
    Play(2);
    EXPECT_FALSE(graphic.ActiveSelf()) << "and it stays hidden";
}

TEST_F(TaskHelpersTest, AnArrowSendsThePlayerToItsTargetOrSaysWhatIsMissing) {
    OpenHelpers(R"(
  - name: Pointer
    components: [{Arrow: {_arrowEntity: /Pointer/Graphic, _arrowTrnaform: /Pointer/Graphic}}]
    children: [{name: Graphic}]
  - {name: Well, position: [15, 0, 15]}
  - {name: Nowhere, position: [-200, 0, -200]}
)");
    auto& arrow = Get<QuestEngine::Arrow>("/Pointer");
    {
        // The braces end the expectation after this one call, so each call is matched with its own
        // message.
        ExpectLogError error("Not Found Target");
        arrow.TeleportPlayerToTarget();
    }
    arrow.Show(&At("/Well").GetTransform());
    // The arrow finds the player by tag, so changing the tag is enough to make it go missing.
    Player().SetTag("Untagged");
    {
        ExpectLogError error("Not Found Player  (at /Pointer");
        arrow.TeleportPlayerToTarget();
    }
    EXPECT_EQ(Player().GetTransform().Position(), glm::vec3(0));

    Player().SetTag("Player");
    arrow.TeleportPlayerToTarget();
    const glm::vec3 landed = Player().GetTransform().Position();
    // The well is about 21.2 from the origin, where the player stood, so a distance under 20 can
    // be reached only by moving.
    EXPECT_LT(glm::distance(landed * glm::vec3(1, 0, 1), glm::vec3(15, 0, 15)), 20);
    EXPECT_LT(std::abs(landed.y), 0.5f) << "on the mesh";

    arrow.Show(&At("/Nowhere").GetTransform());
    {
        ExpectLogError error("Not Found Point  (at /Pointer");
        arrow.TeleportPlayerToTarget();
    }
    // When no point is found near the target, the player stays where the last teleport put it.
    EXPECT_EQ(Player().GetTransform().Position(), landed);
}

TEST_F(TaskHelpersTest, ARaceStartsBehindTheCoverAndGoesThreeSecondsAfterItClears) {
    OpenHelpers(R"(
  - name: Race
    components:
      - WaypointStartTaskHelper:
          _fadeInOut: /Canvas/Shade
          _timer: /Clock
          _runersAndPoints: [{_from: /Runner, _to: /Start}]
          _rideReady: [{target: "/Log:Tests.Recorder", call: TakeBool}]
          OnStart: [{target: "/Log:Tests.Recorder", call: Say, with: go}]
      - WaypointsArrowNavigator:
          OnShowNavigation: [{target: "/Log:Tests.NavigationProbe", call: Show}]
          OnHideNaviatarton: [{target: "/Log:Tests.Recorder", call: Say, with: hide}]
    children:
      - name: Ride
        active: false
        components: [{WaypointsTask: {_waypointsHolder: /Points}}]
  - name: Points
    active: false
    children: [{name: P0, active: false}, {name: P1, active: false}]
  - {name: Runner, position: [0, 0, -5]}
  - {name: Start, position: [3, 0, 3], rotation: [0, 90, 0]}
)");
    Engine::LogCapture log;
    auto& ride = Get<QuestEngine::WaypointsTask>("/Race/Ride");
    ride.StartTask();
    // The first waypoint is shown and the runners are held at once, before the cover has closed.
    EXPECT_EQ(Take(), (Strings{"show P0", "Log:false"}));

    int frame = 0;
    // Steps one frame at a time to stop on the very frame the runner is moved, because the cover
    // must be full at that moment. The limit of 60 ends the loop if the move does not come, and
    // the checks below then fail.
    while (glm::distance(At("/Runner").GetTransform().Position(), glm::vec3(3, 0, 3)) > 1e-4f && frame < 60) {
        Frames(1);
        ++frame;
    }
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Shade").Alpha(), 1) << "the runner moved behind a full cover";
    // A turn of 90 degrees about y takes forward from +z to +x.
    EXPECT_GT(At("/Runner").GetTransform().Forward().x, 0.99f) << "turned as its start is";
    // The counter runs on from the loop above, so 120 here and 400 below are frames since the
    // start of the task.
    while (!log.Contains(Engine::LogLevel::Info, "OnHideFade") && frame < 120) {
        Frames(1);
        ++frame;
    }
    EXPECT_EQ(Get<Engine::UIImage>("/Canvas/Shade").Alpha(), 0);
    const int cleared = frame;
    // Stops at the first line written, so the frame count is that of the release itself.
    while (Recorder::Journal().empty() && frame < 400) {
        Frames(1);
        ++frame;
    }
    // Three seconds at 60 frames each make 180, with two frames allowed either way for the steps
    // of the fade and the clock.
    EXPECT_NEAR(frame - cleared, 180, 2) << "three seconds after the cover cleared";
    EXPECT_EQ(Take(), (Strings{"Log:true", "Log:go"}));
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "StartRide"));

    ride.OnWaypointReached(&At("/Points/P0").GetTransform());
    EXPECT_EQ(Take(), Strings{"show P1"});
    // P1 is the last waypoint, so reaching it hides the navigation and shows no further point.
    ride.OnWaypointReached(&At("/Points/P1").GetTransform());
    EXPECT_EQ(Take(), Strings{"Log:hide"});
}

TEST_F(TaskHelpersTest, AFightStartsWithTheEnemyStillAndSetsItOnThePlayerAfterTheCountdown) {
    OpenHelpers(Creature("Wolf", {12, 0, 12}, "_behaviour: Aggressive") + R"(
  - name: Arena
    components:
      - FigthStartTaskHelper:
          _fadeInOut: /Canvas/Shade
          _timer: /Clock
          _player: $Data/Help/Player
          _enemy: /Wolf
          _enemyStartPoint: /Spot
          _fighterAndPoints: [{_from: /Player, _to: /Corner}]
          _fightReady: [{target: "/Log:Tests.Recorder", call: TakeBool}]
    children:
      - name: Fight
        active: false
        components: [{KillTask: {_count: 1, _targets: $Data/Help/Targets}}]
  - {name: Spot, position: [-5, 0, 5]}
  - {name: Corner, position: [5, 0, -5]}
)");
    Frames(2);
    CreatureAI::CreatureAISystem& wolf = AI("/Wolf");
    Get<QuestEngine::KillTask>("/Arena/Fight").StartTask();
    // The wolf is aggressive and would act by itself, so its AI has to be off from the moment the
    // task starts.
    EXPECT_FALSE(wolf.IsEnabled());
    EXPECT_EQ(Take(), Strings{"Log:false"});

    // 0.6 seconds leave room for the cover to close and clear again at 0.25 seconds each way.
    Play(0.6f);
    EXPECT_LT(glm::distance(At("/Wolf").GetTransform().Position() * glm::vec3(1, 0, 1), glm::vec3(-5, 0, 5)),
              0.5f)
        << "warped to its start while the screen was covered";
    EXPECT_EQ(Player().GetTransform().Position(), glm::vec3(5, 0, -5));
    // The checks come 3.1 and 3.7 seconds after the start, on either side of the release, which
    // has to wait for the fade and then for three seconds of countdown.
    Play(2.5f);
    EXPECT_FALSE(wolf.IsEnabled()) << "still counting down";
    EXPECT_TRUE(Take().empty());
    Play(0.6f);
    EXPECT_TRUE(wolf.IsEnabled());
    // The helper gives the wolf its target as it wakes it, so the fight does not depend on the
    // wolf noticing the player.
    EXPECT_EQ(wolf.CurrentTarget(), &Player().GetTransform());
    EXPECT_EQ(Take(), Strings{"Log:true"});
}

TEST_F(TaskHelpersTest, AReachHelperShowsTheTargetMovesTheDistanceOnAndHidesItWithTheTask) {
    OpenHelpers(R"(
  - name: Errand
    components:
      - ReachTaskNavigationHelper:
          OnShowNavigation: [{target: "/Log:Tests.NavigationProbe", call: Show}]
          OnHideNaviatarton: [{target: "/Log:Tests.Recorder", call: Say, with: hide}]
      - ActiveDeaciveTaskHelper: {}
      - GameCore.EntityActivatorDeactivator: {_objects: [{_object: /Flag, _active: true}]}
    children:
      - name: Go
        active: false
        components:
          - ReachTask:
              _target: /Flag
              player: $Data/Help/Player
)" + QuestRecorder::TaskWires("              ", "/Log:Tests.QuestRecorder") +
                R"(
  - {name: Flag, position: [0, 0, 10], active: false}
)");
    auto& helper = Get<QuestEngine::ReachTaskNavigationHelper>("/Errand");
    auto& go = Get<QuestEngine::ReachTask>("/Errand/Go");
    go.StartTask();
    // The helper shows the target before the task's started event reaches the scene's listener.
    EXPECT_EQ(Take(), (Strings{"show Flag", "task-started Go"}));
    EXPECT_TRUE(At("/Flag").ActiveSelf()) << "switched on with the task";
    // Each move is passed on to the held task, which reports progress once per call.
    helper.OnMove();
    helper.OnMove();
    EXPECT_EQ(Take(), (Strings{"task-progress Go", "task-progress Go"}));

    go.CompletTastWithSuccess();
    // The hiding comes between success and the scene's complete event: the helper reacts to the
    // completion ahead of the listener wired in the scene.
    EXPECT_EQ(Take(), (Strings{"task-success Go", "Log:hide", "task-complete Go"}));
    EXPECT_FALSE(At("/Flag").ActiveSelf()) << "and off with it";
    helper.OnMove();
    EXPECT_TRUE(Take().empty()) << "no task held";
}

TEST_F(TaskHelpersTest, EachHelperFollowsOnlyTheKindsOfTaskItServes) {
    // All the helpers share one parent, so each is told of both tasks and has to pick its own
    // kind. Several have no fields set, which does no harm as long as they leave these tasks
    // alone.
    OpenHelpers(R"(
  - name: Pointer
    components: [{Arrow: {_arrowEntity: /Pointer/Graphic, _arrowTrnaform: /Pointer/Graphic}}]
    children: [{name: Graphic}]
  - name: Everything
    components:
      - SectorSpawner: {_player: /Player, _template: $Templates/Apple}
      - TargetsNavigator: {_arrow: /Pointer, _player: $Data/Help/Player}
      - TargetsOutlineSelector: {}
      - WaypointStartTaskHelper: {}
      - FigthStartTaskHelper: {}
      - WaypointsArrowNavigator:
          OnShowNavigation: [{target: "/Log:Tests.NavigationProbe", call: Show}]
      - ReachTaskNavigationHelper:
          OnShowNavigation: [{target: "/Log:Tests.NavigationProbe", call: Show}]
    children:
      - name: Gather
        active: false
        components: [{CollectTask: {_count: 3, _loot: $Data/Help/Apple}}]
      - name: Walk
        active: false
        components: [{ReachTask: {_target: /Flag, player: $Data/Help/Player}}]
  - {name: Flag, position: [0, 0, 10]}
)");
    // Started, progress, complete, success, failed: how many code handlers each has.
    auto handlers = [](QuestEngine::ITask& task) {
        return std::vector<size_t>{
            task.OnTaskStartedWiredAction().Count(), task.OnTaskProgressWiredAction().Count(),
            task.OnTaskCompleteWiredAction().Count(), task.OnTaskSuccessWiredAction().Count(),
            task.OnTaskFailedWiredAction().Count()};
    };
    auto& gather = Get<QuestEngine::CollectTask>("/Everything/Gather");
    gather.StartTask();
    // The spawner and the navigator each add one handler to progress and one to completion, which
    // makes the two twos. The outline selector, the race and fight helpers and the reach helper
    // add none.
    EXPECT_EQ(handlers(gather), (std::vector<size_t>{0, 2, 2, 0, 0})) << "the spawner and the navigator";
    gather.CompleteTask();
    // A handler left behind would tie a helper to a finished task, so all the counts must return
    // to 0.
    EXPECT_EQ(handlers(gather), (std::vector<size_t>{0, 0, 0, 0, 0})) << "and they let go of it";
    // Neither navigation helper may show anything for a collect task.
    EXPECT_TRUE(Take().empty());

    auto& walk = Get<QuestEngine::ReachTask>("/Everything/Walk");
    walk.StartTask();
    // The reach helper needs just the completion, which tells it when to hide the target.
    EXPECT_EQ(handlers(walk), (std::vector<size_t>{0, 0, 1, 0, 0})) << "the reach helper alone";
    EXPECT_EQ(Take(), Strings{"show Flag"});
    walk.CompleteTask();
    EXPECT_EQ(handlers(walk), (std::vector<size_t>{0, 0, 0, 0, 0}));
    Play(1);
    EXPECT_TRUE(NewApples().empty()) << "the spawner's timed help ended with the collect task";
}

}  // namespace
}  // namespace Tests
