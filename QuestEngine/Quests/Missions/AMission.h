#pragma once
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Missions/IMission.h"

namespace QuestEngine {

/// The common mission: it starts its tasks through the kind's order, turns a task's success into
/// mission progress and the next task, stores its success for good under "Mission" + id and reports
/// start, success and failure to analytics. Nothing guards a second start of a running mission.
class AMission : public Engine::Component, public IMission {
public:
    static void Describe(Engine::Type<AMission>& type);

    WiredEventIMission& OnMissionStartedWiredAction() final { return _onMissionStarted; }
    WiredEventIMission& OnMissionProgressWiredAction() final { return _onMissionProgress; }
    WiredEventIMission& OnMissionCompleteWiredAction() final { return _onMissionComplete; }
    WiredEventIMission& OnMissionSuccessWiredAction() final { return _onMissionSuccess; }
    WiredEventIMission& OnMissionFailedWiredAction() final { return _onMissionFailed; }

    std::string Description() const final { return _description; }
    std::string ID() const final { return _id; }
    /// Reads the store at every call.
    bool Completed() const final;
    std::vector<ITask*> Tasks() const final;
    std::vector<IRequirement*> Requirements() const final;
    /// The authored lines while they are paid in full, else new lines of half each.
    std::vector<RewardCount> Rewards() final;
    /// The key of the stored success flag.
    std::string SavedKey() const { return "Mission" + _id; }
    /// Whether the rewards are paid in full: before the first success, and while that success and
    /// the completion after it are raised, so that whoever pays it reads full lines. Offers after it
    /// and later successes read halves.
    bool PaysFullRewards() const { return _reportingFirstSuccess || !Completed(); }

    void PrepareFirstTask() final;
    void StartNextTask() override;
    void CompleteMision() override { OnMissionComplete(); }
    void StartMission(TaskHandler onTaskStarted, TaskHandler onTaskProgress, TaskHandler onTaskSuccess,
                      TaskHandler onTaskFailed, TaskHandler onTaskComplete) override;

    void Woken() override;
    /// Authoring: an empty id, or one that another mission of the scene has, becomes this
    /// component's instance id as text. Run it through the authoring tool so the scene keeps it.
    void ValidateId();

protected:
    virtual ITask* CurrentTask() const = 0;
    /// Moves the kind's order on by one task.
    virtual void Progress() = 0;

    virtual void OnTaskStarted(ITask* task);
    virtual void OnTaskProgress(ITask* task);
    virtual void OnTaskSuccess(ITask* task);
    virtual void OnTaskFailed(ITask* task);
    virtual void OnTaskCompleted(ITask* task);
    virtual void OnMissionStarted();
    virtual void OnMissionProgress() { _onMissionProgress.Invoke(this); }
    virtual void OnMissionSuccess();
    virtual void OnMissionFailed();
    virtual void OnMissionComplete() { _onMissionComplete.Invoke(this); }

    /// Success, then completion.
    void SuccessMission();

private:
    void Start(ITask* task);
    void Unsubscribe(ITask* task);
    void SendAnalytics(const std::string& event) const;

    std::string _id;
    std::string _description;
    std::vector<RewardCount> _rewards;
    WiredEventIMission _onMissionStarted;
    WiredEventIMission _onMissionProgress;
    WiredEventIMission _onMissionSuccess;
    WiredEventIMission _onMissionFailed;
    WiredEventIMission _onMissionComplete;
    std::vector<Engine::Ref<ITask>> _tasks;
    TaskHandler _onTaskStarted;
    TaskHandler _onTaskProgress;
    TaskHandler _onTaskSuccess;
    TaskHandler _onTaskFailed;
    TaskHandler _onTaskComplete;
    Engine::Ref<ITask> _currentTask;
    std::vector<Engine::Ref<IRequirement>> _requirements;
    bool _reportingFirstSuccess = false;
};

}  // namespace QuestEngine
