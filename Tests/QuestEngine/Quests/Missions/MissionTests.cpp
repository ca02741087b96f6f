/*
 * Follows missions from start to success or failure, mostly by comparing the journal with the
 * exact order of events. In the main scene the mission system relays the events of its current
 * mission and tasks to the recorder, so an entry shows both that an event was raised and that the
 * system was still listening. Tests end tasks by hand, then empty the journal with Take so that
 * the next check sees only what came after. Smaller scenes cover empty missions, event wiring,
 * trigger sets and ids.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Engine/Services/Analytics.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "QuestEngine/Quests/Missions/MissionComponents.h"
#include "QuestEngine/Quests/Missions/MissionEvents.h"
#include "QuestEngine/Quests/Missions/MissionKinds.h"
#include "QuestEngine/Quests/Missions/MissionsSystem.h"
#include "QuestEngine/Quests/Tasks/SimpleTasks.h"
#include "Tests/QuestEngine/Quests/QuestTest.h"
#include "Tests/Support/LogGuard.h"

namespace Tests {
namespace {

// A sequential mission of three empty tasks under a group, and the system wired to the recorder.
std::string Scene(const std::string& secondTask = "EmptyTask") {
    // The parameter is the component type of T1, so a test can put a task that ends differently in
    // the middle. The probes sit above, on and beneath the mission to show which helpers it binds.
    // Lamp starts inactive, so that switching it on can only be the helper's work.
    return R"(
  - name: System
    components:
      - MissionsSystem:
)" + QuestRecorder::TaskWires("          ") +
           QuestRecorder::MissionWires("          ") + R"(
  - name: Village
    components: [{HelperProbe: {}}]
    children:
      - name: Fetch
        components:
          - SequentialMission: {_id: fetch, _rewards: [{_count: 3}]}
          - HelperProbe: {}
        children:
          - {name: T0, active: false, components: [{EmptyTask: {}}]}
          - {name: T1, active: false, components: [{)" +
           secondTask + R"(: {}}]}
          - {name: T2, active: false, components: [{EmptyTask: {}}]}
          - name: Lamp
            active: false
          - name: Helper
            components:
              - HelperProbe: {}
              - EntityActivatorDeactivator: {_objects: [{_object: ../Lamp}]}
              - ActiveDeaciveMissionHelper: {}
)";
}

class MissionTest : public QuestTest {
protected:
    MissionTest() {
        // The gender ends up in the analytics events, which the first test reads back from their
        // file.
        Write(
            "Data/Player.yaml",
            "assets:\n  Name: {StringVariable: {_value: Pip}}\n  Gender: {GenderVariable: {_value: MALE}}\n");
        Write("Data/PlayerInfo.yaml",
              "PlayerInfo: {_palyerName: $Data/Player/Name, _palyerGender: $Data/Player/Gender}");
    }
    /// A start: the helpers beneath and then above (the mission's own twice), the first task, the mission.
    static Strings Started() {
        return {"init Fetch",   "init Helper",     "init Fetch",
                "init Village", "task-started T0", "mission-started Fetch"};
    }
    QuestEngine::SequentialMission& Mission() { return On<QuestEngine::SequentialMission>("/Village/Fetch"); }
    QuestEngine::ITask& Task(int i) {
        return *At("/Village/Fetch/T" + std::to_string(i)).GetComponent<QuestEngine::ITask>();
    }
    // The mission binds its helpers and gets its first task ready, then goes to the system, whose
    // relays feed the recorder. A restart goes through the same two steps.
    void StartMission() {
        Mission().PrepareFirstTask();
        On<QuestEngine::MissionsSystem>("/System").StartMission(&Mission());
    }
    LogGuard guard;
};

TEST_F(MissionTest, TasksRunInOrderAndTheNextStartsInsideTheFinishedTasksSuccess) {
    Run(Scene(), true);
    EXPECT_EQ(Mission().Tasks().size(), 3u);
    // What the success popup reads while the success is raised.
    std::vector<int> paid;
    // The listener reads the rewards during the success event itself, since the amount is halved
    // right after it.
    Mission().OnMissionSuccessWiredAction().AddListener(nullptr, [&paid](QuestEngine::IMission* mission) {
        paid.push_back(mission->Rewards().at(0).Count());
    });
    StartMission();
    EXPECT_EQ(Take(), Started());
    EXPECT_TRUE(At("/Village/Fetch/Lamp").ActiveSelf());

    Task(0).SuccessTask();
    // T1 starts before T0 reports its completion, because the mission moves on from within T0's
    // success event.
    EXPECT_EQ(Take(),
              (Strings{"task-success T0", "mission-progress Fetch", "task-started T1", "task-complete T0"}));
    Task(1).SuccessTask();
    // Drops T1's entries, which follow the same pattern as T0's, so the next check begins with T2.
    Take();
    EXPECT_FALSE(Mission().Completed());
    EXPECT_TRUE(Mission().PaysFullRewards());

    Task(2).SuccessTask();
    // The whole end of the mission is nested in the last task's success, so the task's own
    // completion comes after the mission's.
    EXPECT_EQ(Take(), (Strings{"task-success T2", "mission-progress Fetch", "mission-success Fetch",
                               "mission-complete Fetch", "task-complete T2"}));
    // The key is the word Mission followed by the id, here fetch.
    EXPECT_EQ(Engine().GetSettings().GetInt("Missionfetch"), 1);
    EXPECT_TRUE(Mission().Completed());
    EXPECT_FALSE(At("/Village/Fetch/Lamp").ActiveSelf());
    // The first success pays in full; whatever reads the rewards after it, an offer first, reads halves.
    EXPECT_EQ(paid, std::vector<int>{3});
    EXPECT_FALSE(Mission().PaysFullRewards());
    EXPECT_EQ(Mission().Rewards().at(0).Count(), 2) << "half of 3, rounded to even";

    // The system let go of the mission: a finished task raising again reaches no relay.
    Task(2).SuccessTask();
    EXPECT_EQ(Take(), Strings{});

    // The mission rewound and starts again from its first task; a second success pays half.
    StartMission();
    // A mission that has already succeeded starts just like a fresh one, helpers included.
    EXPECT_EQ(Take(), Started());
    for (int i = 0; i < 3; ++i)
        Task(i).SuccessTask();
    // The second run adds a 2 to the 3 of the first: half of 3 is 1.5, which rounds to 2.
    EXPECT_EQ(paid, (std::vector<int>{3, 2}));

    std::ifstream file(Engine::Analytics::File());
    std::string line;
    Strings events;
    // Each line of the file is a JSON object of its own. Two runs with a start and a success each
    // make four events, and Type holds the name of the group entity above the mission.
    while (std::getline(file, line)) {
        const Engine::Json json = Engine::Json::Parse(line);
        const Engine::Json& parameters = json["parameters"];
        events.push_back(json["event"].AsString() + " " + parameters["Name"].AsString() + " " +
                         parameters["Type"].AsString() + " " + parameters["Gender"].AsString());
    }
    EXPECT_EQ(events,
              (Strings{"OnMissionStarted Fetch Village MALE", "OnMissionSuccess Fetch Village MALE",
                       "OnMissionStarted Fetch Village MALE", "OnMissionSuccess Fetch Village MALE"}));
}

TEST_F(MissionTest, AFailedTaskFailsTheMissionWithoutStoringIt) {
    Run(Scene());
    StartMission();
    Task(0).SuccessTask();
    Take();
    Task(1).FailTask("late");
    // A failure brings no mission-progress and does not start T2, but the mission still completes
    // before the failed task does.
    EXPECT_EQ(Take(), (Strings{"task-failed T1", "mission-failed Fetch", "mission-complete Fetch",
                               "task-complete T1"}));
    EXPECT_FALSE(Mission().Completed());
    // The failed mission has been rewound, so the next start begins at T0 again, although T0 had
    // succeeded in the failed run.
    EXPECT_FALSE(Mission().HasEnded());
    StartMission();
    EXPECT_EQ(Take(), Started());
}

TEST_F(MissionTest, ATaskThatCompletesWithoutSuccessLeavesTheMissionOnIt) {
    Run(Scene("TameAllyTask"));
    StartMission();
    Task(0).SuccessTask();
    Take();
    // This task reports completion without success. The mission does not advance on completion
    // alone, so there is no progress and T2 does not start.
    On<QuestEngine::TameAllyTask>("/Village/Fetch/T1").OnAllyTamed();
    EXPECT_EQ(Take(), (Strings{"task-complete T1"}));
    // Unsubscribed: its later events no longer reach the mission.
    Task(1).SuccessTask();
    EXPECT_EQ(Take(), Strings{});
    EXPECT_FALSE(Mission().Completed());
}

TEST_F(MissionTest, AnEmptyMissionSucceedsAtOnce) {
    Run(R"(
  - name: System
    components:
      - MissionsSystem:
)" + QuestRecorder::MissionWires("          ") +
        R"(
  - name: Talks
    children:
      - {name: Hello, components: [{EmptyMission: {_id: hello}}]}
)");
    auto& mission = On<QuestEngine::EmptyMission>("/Talks/Hello");
    mission.PrepareFirstTask();
    On<QuestEngine::MissionsSystem>("/System").StartMission(&mission);
    // With no task to wait for, success and completion follow in the same call, and no progress is
    // reported.
    EXPECT_EQ(Take(), (Strings{"mission-started Hello", "mission-success Hello", "mission-complete Hello"}));
    EXPECT_TRUE(mission.Completed());
}

TEST_F(MissionTest, AMissionEventReachesItsListenersThroughWiring) {
    // The asset has to be on disk before Run, because the scene's listener refers to it.
    Write("Data/Offered.yaml", "GameEventIMission: {}");
    Run(R"(
  - name: Talks
    children:
      - {name: Hello, components: [{EmptyMission: {}}]}
  - name: Popup
    components:
      - GameEventListenerIMission:
          Event: $Data/Offered
          Responce: [{target: "/Log:QuestRecorder", call: MissionStarted}]
      - CompleteMission: {}
)");
    auto& mission = On<QuestEngine::EmptyMission>("/Talks/Hello");
    // No mission system is in this scene, so the test listens to the mission's own completion
    // action and writes its own word to the journal.
    mission.OnMissionCompleteWiredAction().AddListener(
        nullptr, [](QuestEngine::IMission*) { Recorder::Journal().push_back("completed"); });
    Asset<QuestEngine::GameEventIMission>("Data/Offered").Raise(&mission);
    // CompleteMission raises the completion of the mission it is given, without a success, so the
    // journal gets no other entry.
    On<QuestEngine::CompleteMission>("/Popup").Get(&mission);
    EXPECT_EQ(Take(), (Strings{"mission-started Hello", "completed"}));
}

TEST_F(MissionTest, TriggersOfSucceededMissionsLeaveTheirSet) {
    Write("Data/Triggers.yaml", "TransformRuntimeSet: {}");
    // Only C has the helper on its trigger, so A and B can leave the set through the controller
    // alone.
    Run(R"(
  - name: Missions
    children:
      - name: A
        components: [{SequentialMission: {_id: a}}]
        children: [{name: Trigger}]
      - name: B
        components: [{SequentialMission: {_id: b}}]
        children: [{name: Trigger}]
      - name: C
        components: [{SequentialMission: {_id: c}}]
        children:
          - name: Trigger
            components: [{ShowMissionNonCompleteHelper: {_missionTriggersSet: $Data/Triggers}}]
  - name: Controller
    components: [{CompletedMissionController: {_missionTriggers: $Data/Triggers}}]
)");
    auto& triggers = Asset<GameCore::TransformRuntimeSet>("Data/Triggers");
    // A and B are neighbours in the set, so a sweep that skipped the element after each removal
    // would leave B behind.
    for (const char* path : {"/Missions/A/Trigger", "/Missions/B/Trigger", "/Missions/C/Trigger"})
        triggers.Add(&At(path).GetTransform());
    // The stored keys alone mark A and B as succeeded; neither mission is run.
    Engine().GetSettings().SetInt("Missiona", 1);
    Engine().GetSettings().SetInt("Missionb", 1);
    On<QuestEngine::CompletedMissionController>("/Controller").OnMissionComplete();
    ASSERT_EQ(triggers.Count(), 1);
    EXPECT_EQ(triggers[0], &At("/Missions/C/Trigger").GetTransform());

    // C's own helper takes its trigger out when C completes, failed or not.
    On<QuestEngine::SequentialMission>("/Missions/C").CompleteMision();
    EXPECT_EQ(triggers.Count(), 0);
}

TEST_F(MissionTest, AuthoringGivesAMissionWithoutAnIdOfItsOwnItsInstanceId) {
    Run(R"(
  - name: Missions
    children:
      - {name: A, components: [{SequentialMission: {_id: a}}]}
      - {name: Blank, components: [{SequentialMission: {}}]}
      - {name: Copy, components: [{SequentialMission: {_id: a}}]}
      - {name: D, components: [{EmptyMission: {_id: d}}]}
)");
    // Blank has no id and Copy shares a with A, so both get their instance id, while D is unique
    // and keeps its own. A is left for later, when Copy has given up the shared id.
    for (const char* name : {"Blank", "Copy", "D"})
        On<QuestEngine::AMission>(std::string("/Missions/") + name).ValidateId();
    auto id = [this](const char* name) {
        return On<QuestEngine::AMission>(std::string("/Missions/") + name).ID();
    };
    EXPECT_EQ(id("Blank"), std::to_string(On<QuestEngine::AMission>("/Missions/Blank").InstanceId()));
    EXPECT_EQ(id("Copy"), std::to_string(On<QuestEngine::AMission>("/Missions/Copy").InstanceId()));
    EXPECT_EQ(id("D"), "d");
    On<QuestEngine::AMission>("/Missions/A").ValidateId();
    EXPECT_EQ(id("A"), "a") << "no other mission has it now";
}

}  // namespace
}  // namespace Tests
