/*
 * Runs a mission from its first task to its stored success. StartMission binds the helpers, keeps
 * the starter's handlers and starts the task that PrepareFirstTask chose; from then on the tasks'
 * own events drive the flow. A task's success calls Progress and StartNextTask, which either
 * starts another task or, once HasEnded, goes through SuccessMission. The derived kind decides the
 * order through CurrentTask, Progress and HasEnded, while this class owns the subscriptions, the
 * saved flag and the analytics.
 */
#include "QuestEngine/Quests/Missions/AMission.h"

#include <algorithm>

#include "Engine/Core/Entity.h"
#include "Engine/Core/Scene.h"
#include "Engine/Data/Enums.h"
#include "Engine/Runtime/Runtime.h"
#include "Engine/Services/Analytics.h"
#include "GameCore/Foundation/Debug/ValueText.h"
#include "QuestEngine/Quests/Requirements/IRequirement.h"
#include "QuestEngine/World/Records/PlayerInfo.h"

namespace QuestEngine {

// What data may call on every mission: PrepareFirstTask, StartNextTask, CompleteMision and, while
// authoring, ValidateId; the properties ID, Description, Completed and HasEnded.
void AMission::Describe(Engine::Type<AMission>& type) {
    type.Field("_id", &AMission::_id)
        .Field("_description", &AMission::_description)
        .Field("_rewards", &AMission::_rewards)
        .Field("_onMissionStarted", &AMission::_onMissionStarted)
        .Field("_onMissionProgress", &AMission::_onMissionProgress)
        .Field("_onMissionSuccess", &AMission::_onMissionSuccess)
        .Field("_onMissionFailed", &AMission::_onMissionFailed)
        .Field("_onMissionComplete", &AMission::_onMissionComplete)
        .Operation("PrepareFirstTask", &AMission::PrepareFirstTask)
        .Operation("StartNextTask", &AMission::StartNextTask)
        .Operation("CompleteMision", &AMission::CompleteMision)
        .Operation("ValidateId", &AMission::ValidateId)
        .Property("ID", &AMission::ID)
        .Property("Description", &AMission::Description)
        .Property("Completed", &AMission::Completed)
        .Property("HasEnded", &AMission::HasEnded);
}

// IMission does not derive from Engine::Object, so the cast goes across to the component behind
// it; for a null mission or one that is no Object, ObjectText gets null.
std::string PayloadText(const IMission* mission) {
    return GameCore::ObjectText(dynamic_cast<const Engine::Object*>(mission));
}

// Gathers the lists once. Tasks or requirements put beneath the mission later are not in them
// unless this runs again.
void AMission::Woken() {
    std::vector<ITask*> tasks;
    GetEntity().GetComponentsInChildren(tasks, true);
    _tasks.assign(tasks.begin(), tasks.end());
    std::vector<IRequirement*> requirements;
    GetEntity().GetComponentsInChildren(requirements, true);
    _requirements.assign(requirements.begin(), requirements.end());
}

// Changes only this mission; another one with the same id keeps it. Without a scene there is
// nothing to compare with, so only an empty id is replaced. A new id also means a new SavedKey,
// under which an earlier success is no longer found.
void AMission::ValidateId() {
    std::vector<AMission*> missions;
    if (Engine::Scene* scene = GetEntity().GetScene()) {
        for (const auto& root : scene->Roots())
            root->GetComponentsInChildren(missions, true);
    }
    const bool taken = std::any_of(missions.begin(), missions.end(), [this](const AMission* other) {
        return other != this && other->_id == _id;
    });
    if (_id.empty() || taken) _id = std::to_string(InstanceId());
}

// A mission with no stored flag reads 0 and so counts as not completed.
bool AMission::Completed() const {
    return Engine::Runtime::Current().GetSettings().GetInt(SavedKey(), 0) == 1;
}

namespace {
// The members still alive, in order.
template <class T>
std::vector<T*> Live(const std::vector<Engine::Ref<T>>& refs) {
    std::vector<T*> live;
    for (const auto& ref : refs) {
        if (T* item = ref.Get()) live.push_back(item);
    }
    return live;
}
}  // namespace

std::vector<ITask*> AMission::Tasks() const {
    return Live(_tasks);
}

// The halves are built anew from the authored lines at each call, so asking repeatedly does not
// halve them further.
std::vector<RewardCount> AMission::Rewards() {
    if (PaysFullRewards()) return _rewards;
    std::vector<RewardCount> halves;
    for (RewardCount& line : _rewards)
        halves.push_back(line.Half());
    return halves;
}

std::vector<IRequirement*> AMission::Requirements() const {
    return Live(_requirements);
}

// Call it before StartMission, which starts whatever _currentTask holds. A finished mission leaves
// its last task there, so a restart without this call would begin with that one.
void AMission::PrepareFirstTask() {
    _currentTask = CurrentTask();
}

void AMission::StartMission(TaskHandler onTaskStarted, TaskHandler onTaskProgress, TaskHandler onTaskSuccess,
                            TaskHandler onTaskFailed, TaskHandler onTaskComplete) {
    // Beneath first, then above: a helper on the mission's own entity hears Init twice.
    std::vector<IMissionHelper*> helpers;
    GetEntity().GetComponentsInChildren(helpers, true);
    for (Engine::Entity* e = &GetEntity(); e; e = e->Parent()) {
        for (IMissionHelper* helper : e->GetComponents<IMissionHelper>())
            helpers.push_back(helper);
    }
    // Init comes before the first task and before OnMissionStarted, so a helper that subscribes in
    // Init still hears this start.
    for (IMissionHelper* helper : helpers)
        helper->Init(this);

    // Stored before the task starts, so a task that raises events inside StartTask already reaches
    // the starter.
    _onTaskStarted = std::move(onTaskStarted);
    _onTaskProgress = std::move(onTaskProgress);
    _onTaskSuccess = std::move(onTaskSuccess);
    _onTaskFailed = std::move(onTaskFailed);
    _onTaskComplete = std::move(onTaskComplete);

    // With no task prepared the mission still reports its start. Otherwise the task starts first,
    // so its events may arrive before the mission's started event.
    if (ITask* first = _currentTask.Get()) Start(first);
    OnMissionStarted();
}

void AMission::StartNextTask() {
    if (HasEnded()) {
        SuccessMission();
        return;
    }
    _currentTask = CurrentTask();
    if (ITask* task = _currentTask.Get()) Start(task);
}

// Subscribes before StartTask so that nothing raised during the start is lost. Each Add here needs
// its Remove in Unsubscribe, or a task started again would report twice.
void AMission::Start(ITask* task) {
    task->OnTaskStartedWiredAction().Add(this, &AMission::OnTaskStarted);
    task->OnTaskProgressWiredAction().Add(this, &AMission::OnTaskProgress);
    task->OnTaskSuccessWiredAction().Add(this, &AMission::OnTaskSuccess);
    task->OnTaskFailedWiredAction().Add(this, &AMission::OnTaskFailed);
    task->OnTaskCompleteWiredAction().Add(this, &AMission::OnTaskCompleted);
    task->StartTask();
}

void AMission::Unsubscribe(ITask* task) {
    task->OnTaskStartedWiredAction().Remove(this, &AMission::OnTaskStarted);
    task->OnTaskProgressWiredAction().Remove(this, &AMission::OnTaskProgress);
    task->OnTaskSuccessWiredAction().Remove(this, &AMission::OnTaskSuccess);
    task->OnTaskFailedWiredAction().Remove(this, &AMission::OnTaskFailed);
    task->OnTaskCompleteWiredAction().Remove(this, &AMission::OnTaskCompleted);
}

void AMission::OnTaskStarted(ITask* task) {
    // An empty std::function throws when called, so a starter may leave out handlers it has no use
    // for.
    if (_onTaskStarted) _onTaskStarted(task);
}

void AMission::OnTaskProgress(ITask* task) {
    if (_onTaskProgress) _onTaskProgress(task);
}

void AMission::OnTaskFailed(ITask* task) {
    if (_onTaskFailed) _onTaskFailed(task);
}

// The next task starts inside the finished task's success event, before that task completes.
void AMission::OnTaskSuccess(ITask* task) {
    // Order matters: the handler and the mission's progress listeners run while the kind still
    // stands at the finished task. Progress must then come before StartNextTask, or the same task
    // would be chosen again.
    if (_onTaskSuccess) _onTaskSuccess(task);
    OnMissionProgress();
    Progress();
    StartNextTask();
}

// Works on the task it is given, not on _currentTask, which after a success may already name the
// next one.
void AMission::OnTaskCompleted(ITask* task) {
    Unsubscribe(task);
    if (_onTaskComplete) _onTaskComplete(task);
}

void AMission::OnMissionStarted() {
    SendAnalytics("OnMissionStarted");
    _onMissionStarted.Invoke(this);
}

// The flag is stored before anyone hears of the success, so listeners already read Completed; the
// rewards of the first success are still read in full (see SuccessMission).
void AMission::OnMissionSuccess() {
    Engine::Runtime::Current().GetSettings().SetInt(SavedKey(), 1);
    _onMissionSuccess.Invoke(this);
    SendAnalytics("OnMissionSuccess");
}

// Stores nothing, so a mission that succeeded earlier stays Completed after a failure. It does not
// raise completion either; that is left to the caller.
void AMission::OnMissionFailed() {
    _onMissionFailed.Invoke(this);
    SendAnalytics("OnMissionFailed");
}

void AMission::SuccessMission() {
    // Read before OnMissionSuccess stores the flag, since afterwards Completed is true even the
    // first time. On a first success this is true and Rewards gives full lines until the reset
    // below; on a second it is false and Rewards gives halves.
    _reportingFirstSuccess = !Completed();
    OnMissionSuccess();
    CompleteMision();
    _reportingFirstSuccess = false;
}

// A mission kept at the scene's root has no group; it reports an empty type.
void AMission::SendAnalytics(const std::string& event) const {
    const Engine::Entity* group = GetEntity().Parent();
    const Gender gender = GameCore::Checked(PlayerInfo::Instance().PalyerGender()).Value();
    // "Name" is the entity's name, not the mission's id, so renaming the entity changes what is
    // reported.
    Engine::Analytics::Send(event,
                            Engine::Json::Object({
                                {"Name", GetEntity().Name()},
                                {"Type", group ? group->Name() : std::string()},
                                {"Gender", Engine::Enums::Text(typeid(Gender), static_cast<int64_t>(gender))},
                            }));
}

}  // namespace QuestEngine
