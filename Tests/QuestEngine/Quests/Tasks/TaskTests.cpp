/*
 * Checks how quest tasks count, measure, raise their events and switch their entities on and off.
 * Most tests write assets and a small scene, fetch a task by its path, start it, call the handlers
 * that the game's events would call, and compare the journal with the exact order of entries. Take
 * empties the journal, so an expected list covers just what happened since the previous Take. The
 * CountProgress tests need no scene and check the counter behind the counting tasks on its own.
 */
#include <gtest/gtest.h>

#include "QuestEngine/Quests/Loot/Loot.h"

#include <cmath>

#include "Engine/Log/LogCapture.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "QuestEngine/Quests/Tasks/ReachTask.h"
#include "QuestEngine/Quests/Tasks/SimpleTasks.h"
#include "QuestEngine/Quests/Tasks/TaskActions.h"
#include "QuestEngine/Quests/Tasks/TaskEvents.h"
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

using QuestEngine::CountProgress;

TEST(CountProgressTest, ReadsItsFractionTextAndStoredForm) {
    CountProgress progress(5);
    progress.Progress(2);
    EXPECT_FLOAT_EQ(progress.Value(), 0.4f);
    EXPECT_EQ(progress.Text(), "2/5");
    EXPECT_FALSE(progress.IsComplete());
    EXPECT_EQ(QuestEngine::ToJson(progress).Dump(), R"({"_count":5,"_current":2})");

    CountProgress loaded;
    // Loads 2 of 5 first, so that the refusals below have known values to leave alone.
    ASSERT_TRUE(QuestEngine::FromJson(Engine::Json::Parse(R"({"_count":5,"_current":2})"), loaded));
    EXPECT_EQ(loaded.Count(), 5);
    EXPECT_EQ(loaded.Current(), 2);

    // A damaged stored form is refused and leaves the progress as it was.
    for (const char* bad :
         {R"({"_count":5})", R"({"_count":"5","_current":1})", R"({"_count":5e20,"_current":1})",
          R"({"_count":9999999999,"_current":1})", "[]"}) {
        // The bad forms are a missing _current, a count held as text, 5e20, which is past even 64
        // bits, 9999999999, which is past 32 bits, and an array where an object belongs.
        EXPECT_FALSE(QuestEngine::FromJson(Engine::Json::Parse(bad), loaded)) << bad;
        EXPECT_EQ(loaded.Count(), 5) << bad;
    }

    loaded.Complete();
    EXPECT_TRUE(loaded.IsComplete());
    loaded.Reset();
    EXPECT_EQ(loaded.Current(), 0);
}

TEST(CountProgressTest, ACountOfZeroIsFullNotUndefined) {
    CountProgress none(0);
    // Plain division would give 0/0, which is not a number, so an empty count has to be treated as
    // full.
    EXPECT_EQ(none.Value(), 1.0f);
    EXPECT_TRUE(none.IsComplete());
    // One step beyond a count of zero must not turn the value into 1/0 either.
    none.Progress();
    EXPECT_EQ(none.Value(), 1.0f);
}

class TaskTest : public QuestTest {
protected:
    // Finds the task through its interface, so a test need not name the concrete type. The result
    // is dereferenced unchecked: the path must lead to an entity that carries a task.
    QuestEngine::ITask& Task(const std::string& path) { return *At(path).GetComponent<QuestEngine::ITask>(); }
    LogGuard guard;
};

TEST_F(TaskTest, AKillTaskCountsItsTargetsAndOrdersWiringAndCodeByEvent) {
    Write("Data/Targets.yaml", "TransformRuntimeSet: {}");
    Run(R"(
  - name: Kill
    active: false
    components:
      - KillTask:
          _count: 3
          _targets: $Data/Targets
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Wolf
  - name: Bear
)");
    auto& targets = Asset<GameCore::TransformRuntimeSet>("Data/Targets");
    // The set holds transforms while OnNPCDeath takes an entity, so Wolf is matched by its
    // transform.
    targets.Add(&At("/Wolf").GetTransform());
    auto& kill = On<QuestEngine::KillTask>("/Kill");
    // Adds code handlers beside the wired ones, to see which of the two runs first for each event.
    // The lambda copies the event pointer because the loop variable has moved on by the time the
    // handler runs.
    for (auto* event : {&kill.OnTaskSuccessWiredAction(), &kill.OnTaskCompleteWiredAction()})
        event->Add([event, &kill](QuestEngine::ITask*) {
            Recorder::Journal().push_back(event == &kill.OnTaskSuccessWiredAction() ? "code-success"
                                                                                    : "code-complete");
        });

    kill.StartTask();
    EXPECT_TRUE(At("/Kill").ActiveSelf());
    // Bear is not in the set and null is no entity; neither may count or raise progress.
    kill.OnNPCDeath(&At("/Bear"));
    kill.OnNPCDeath(nullptr);
    EXPECT_EQ(Take(), (Strings{"task-started Kill"}));
    // The same wolf dies three times and counts three times: the task counts deaths, not distinct
    // targets.
    for (int i = 0; i < 3; ++i)
        kill.OnNPCDeath(&At("/Wolf"));
    // The third death raises success instead of a third progress. The order differs by event: on
    // success the wired call runs before the code handler, on complete the code handler runs
    // first.
    EXPECT_EQ(Take(), (Strings{"task-progress Kill", "task-progress Kill", "task-success Kill",
                               "code-success", "code-complete", "task-complete Kill"}));
    EXPECT_FALSE(At("/Kill").ActiveSelf());
    EXPECT_EQ(kill.Progress()->Text(), "3/3");

    // No guard: a completed task starts again with a fresh count.
    kill.StartTask();
    EXPECT_EQ(kill.Progress()->Text(), "0/3");
}

TEST_F(TaskTest, CollectAndScareTasksCountPickUpsOfTheirOwnKind) {
    Write("Data/Loot.yaml", "assets:\n  Apple: {Loot: {}}\n  Coin: {Loot: {}}\n");
    Run(R"(
  - name: Apples
    active: false
    components:
      - CollectTask:
          _count: 2
          _loot: $Data/Loot/Apple
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Crows
    active: false
    components:
      - ScareTask: {_count: 1, _loot: $Data/Loot/Coin}
)");
    auto* apple = &Asset<QuestEngine::Loot>("Data/Loot/Apple");
    auto* coin = &Asset<QuestEngine::Loot>("Data/Loot/Coin");
    auto& apples = On<QuestEngine::CollectTask>("/Apples");
    auto& crows = On<QuestEngine::ScareTask>("/Crows");
    apples.StartTask();
    crows.StartTask();
    // Of the three pick-ups only the apple counts, which leaves 1/2; the wrong loot and the null
    // are passed over.
    for (QuestEngine::Loot* loot : {coin, static_cast<QuestEngine::Loot*>(nullptr), apple})
        apples.OnLootPicuped(loot);
    EXPECT_EQ(apples.Progress()->Text(), "1/2");
    crows.OnLootPicuped(coin);
    EXPECT_EQ(crows.Progress()->Text(), "1/1");
    apples.OnLootPicuped(apple);
    // The scare task has no wiring, so its start and completion leave no entries among these.
    EXPECT_EQ(Take(), (Strings{"task-started Apples", "task-progress Apples", "task-success Apples",
                               "task-complete Apples"}));
}

TEST_F(TaskTest, TasksWithoutAMeasureNeverSucceedAndFailureKeepsItsReason) {
    Run(R"(
  - name: Empty
    components:
      - EmptyTask:
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Tame
    components:
      - TameAllyTask:
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Actions
    components:
      - FailedTask: {_reason: {ConstantValue: "The child fell off"}}
      - SuccessTask: {}
)");
    auto& empty = Task("/Empty");
    // Neither task here was started, so no started entry appears. Progress on an empty task raises
    // its event each time and never completes it.
    empty.ForwardProgress();
    empty.ForwardProgress();
    // Taming ends the task with complete alone, with neither progress nor success before it.
    On<QuestEngine::TameAllyTask>("/Tame").OnAllyTamed();
    EXPECT_EQ(Take(), (Strings{"task-progress Empty", "task-progress Empty", "task-complete Tame"}));
    // A task with nothing to measure reads as full although it has not completed, so a full value
    // is no proof of completion.
    EXPECT_EQ(empty.Progress()->Value(), 1.0f);

    // The action hands its own reason to the task it is given, which raises failed and then
    // complete.
    On<QuestEngine::FailedTask>("/Actions").Fail(&empty);
    EXPECT_EQ(empty.FailReason(), "The child fell off");
    EXPECT_EQ(Take(), (Strings{"task-failed Empty", "task-complete Empty"}));
    // The task has already failed and completed, yet success still raises both events: nothing
    // here blocks a second ending.
    On<QuestEngine::SuccessTask>("/Actions").Success(&empty);
    EXPECT_EQ(Take(), (Strings{"task-success Empty", "task-complete Empty"}));
}

TEST_F(TaskTest, AWaypointsTaskShowsItsPointsOneAtATimeInChildOrder) {
    Run(R"(
  - name: Way
    active: false
    components:
      - WaypointsTask:
          _waypointsHolder: ../Points
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Points
    active: false
    children:
      - {name: P0, active: false}
      - {name: P1, active: false}
      - {name: P2, active: false}
)");
    auto& way = On<QuestEngine::WaypointsTask>("/Way");
    // Gives one digit for each point and a sign for the holder: "010+" means that only P1 is on
    // and the holder is on. ActiveSelf reads an entity's own switch, so the digits do not depend
    // on the holder.
    auto shown = [&] {
        std::string text;
        for (const char* p : {"/Points/P0", "/Points/P1", "/Points/P2"})
            text += At(p).ActiveSelf() ? "1" : "0";
        return text + (At("/Points").ActiveSelf() ? "+" : "-");
    };
    way.StartTask();
    EXPECT_EQ(shown(), "100+");
    // P1 is reached out of turn while P0 is the current point, so nothing changes.
    way.OnWaypointReached(&At("/Points/P1").GetTransform());
    EXPECT_EQ(shown(), "100+");
    way.OnWaypointReached(&At("/Points/P0").GetTransform());
    EXPECT_EQ(shown(), "010+");
    way.OnWaypointReached(&At("/Points/P1").GetTransform());
    way.OnWaypointReached(&At("/Points/P2").GetTransform());
    // The last point hides itself and the holder as well.
    EXPECT_EQ(shown(), "000-");
    // Three points give two progress entries, and the third gives success in place of progress.
    EXPECT_EQ(Take(), (Strings{"task-started Way", "task-progress Way", "task-progress Way",
                               "task-success Way", "task-complete Way"}));
    // With no point left the current one is null, which a caller must expect once the task has
    // ended.
    EXPECT_EQ(way.CurrentPoint(), nullptr);
}

TEST_F(TaskTest, AReachTaskMeasuresTheWayLeftAndEndsOnArrival) {
    Write("Data/Player.yaml", "TransformVariable: {}");
    Run(R"(
  - name: Alpaca
    position: [0, 0, 0]
  - name: Reach
    active: false
    components:
      - ReachTask:
          _target: ../Well
          player: $Data/Player
)" + QuestRecorder::TaskWires("          ") +
        R"(
  - name: Well
    position: [3, 0, 4]
)");
    Asset<GameCore::TransformVariable>("Data/Player").SetValue(&At("/Alpaca").GetTransform());
    auto& reach = On<QuestEngine::ReachTask>("/Reach");
    reach.StartTask();
    // Kept across the move below, to show that the progress measures the distance whenever it is
    // read and not just when the task is called.
    auto progress = reach.Progress();
    // The way from (0, 0, 0) to (3, 0, 4) is the root of 9 + 16, which is 5.
    EXPECT_EQ(progress->Text(), "5.0 m");
    EXPECT_EQ(progress->Value(), 0.0f);
    At("/Alpaca").GetTransform().SetPosition({3, 0, 0});
    EXPECT_EQ(progress->Text(), "4.0 m");
    // The value compares squared distances: with 4 m left of 5 it is 1 - 16/25 = 0.36, where plain
    // distances would give 0.2.
    EXPECT_NEAR(progress->Value(), 1.0f - 16.0f / 25.0f, 1e-6f);
    reach.ForwardProgress();
    // The alpaca is still 4 m away: this call ends the task without measuring again.
    reach.CompletTastWithSuccess();
    EXPECT_EQ(Take(), (Strings{"task-started Reach", "task-progress Reach", "task-success Reach",
                               "task-complete Reach"}));

    // Starting on the target: full, not undefined.
    At("/Alpaca").GetTransform().SetPosition({3, 0, 4});
    reach.StartTask();
    // The start distance is zero here, so dividing the way left by it would be 0/0.
    EXPECT_EQ(reach.Progress()->Value(), 1.0f);
    EXPECT_TRUE(reach.Progress()->IsComplete());
}

// A counting task searches active entities only, and before it switches itself on; a reach task
// searches inactive ones too. Both hand the helpers the task before it raises started.
TEST_F(TaskTest, TasksBindTheHelpersAboveThemBeforeTheyStart) {
    Write("Data/Player.yaml", "TransformVariable: {}");
    Run(R"(
  - name: Group
    components: [{HelperProbe: {}}]
    children:
      - name: Kill
        active: false
        components:
          - HelperProbe: {}
          - KillTask: {_onTaskStarted: [{target: "/Log:QuestRecorder", call: TaskStarted}]}
      - name: Reach
        active: false
        components:
          - HelperProbe: {}
          - ReachTask:
              _target: ..
              player: $Data/Player
              _onTaskStarted: [{target: "/Log:QuestRecorder", call: TaskStarted}]
)");
    Asset<GameCore::TransformVariable>("Data/Player").SetValue(&At("/Log").GetTransform());
    Task("/Group/Kill").StartTask();
    Task("/Group/Reach").StartTask();
    // Kill's own probe is absent because its entity was still off during the search, which leaves
    // Group. Reach finds its own probe first and Group's after it, so the search runs from the
    // task upwards.
    EXPECT_EQ(Take(),
              (Strings{"init Group", "task-started Kill", "init Reach", "init Group", "task-started Reach"}));
}

TEST_F(TaskTest, ATaskEventNamesTheTaskInItsDebugLineBeforeAnswering) {
    Write("Data/DebugLogSettings.yaml", "DebugLogSettings: {}");
    Write("Data/TaskDone.yaml", "GameEventITask: {}");
    Run(R"(
  - name: Board
    components:
      - GameEventListenerITask:
          Event: $Data/TaskDone
          debug: true
          Responce: [{target: "/Log:QuestRecorder", call: TaskComplete}]
  - {name: Fetch, components: [{EmptyTask: {}}]}
)");
    // Created after the scene is up, so lines logged while loading cannot upset the count of one.
    Engine::LogCapture capture;
    Asset<QuestEngine::GameEventITask>("Data/TaskDone").Raise(&Task("/Fetch"));
    // Stops the test when the count is wrong, since the checks below index the first line.
    ASSERT_EQ(capture.Lines().size(), 1u);
    EXPECT_NE(capture.Lines()[0].text.find("Fetch"), std::string::npos) << capture.Lines()[0].text;
    EXPECT_NE(capture.Lines()[0].text.find("Raised On"), std::string::npos);
    EXPECT_EQ(Take(), (Strings{"task-complete Fetch"}));
}

}  // namespace
}  // namespace Tests
