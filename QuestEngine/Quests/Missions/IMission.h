#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Engine/Wiring/WiredEvent.h"
#include "QuestEngine/Quests/Rewards/RewardCount.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

class IMission;
class IRequirement;

/// A mission as events carry it; valid for the call.
using WiredEventIMission = Engine::WiredEvent<IMission*>;
/// What a mission tells its starter about each of its tasks.
using TaskHandler = std::function<void(ITask*)>;

/// An ordered set of tasks with requirements and rewards. Code subscribes to the mission's events
/// on the same lists that designers wire, after the authored handlers.
class IMission {
public:
    virtual ~IMission() = default;

    virtual WiredEventIMission& OnMissionStartedWiredAction() = 0;
    virtual WiredEventIMission& OnMissionProgressWiredAction() = 0;
    virtual WiredEventIMission& OnMissionCompleteWiredAction() = 0;
    virtual WiredEventIMission& OnMissionSuccessWiredAction() = 0;
    virtual WiredEventIMission& OnMissionFailedWiredAction() = 0;

    virtual std::string Description() const = 0;
    virtual std::string ID() const = 0;
    /// Whether it has ever succeeded, as stored.
    virtual bool Completed() const = 0;
    virtual bool HasEnded() const = 0;
    virtual std::vector<ITask*> Tasks() const = 0;
    virtual std::vector<IRequirement*> Requirements() const = 0;
    /// The lines a success pays.
    virtual std::vector<RewardCount> Rewards() = 0;

    /// Chooses the task a start begins with; the offer calls it when it shows the mission.
    virtual void PrepareFirstTask() = 0;
    virtual void StartNextTask() = 0;
    virtual void CompleteMision() = 0;
    virtual void StartMission(TaskHandler onTaskStarted, TaskHandler onTaskProgress,
                              TaskHandler onTaskSuccess, TaskHandler onTaskFailed,
                              TaskHandler onTaskComplete) = 0;
};

/// A component that follows one mission; the mission binds it when it starts.
class IMissionHelper {
public:
    virtual ~IMissionHelper() = default;
    virtual void Init(IMission* mission) = 0;
};

/// A mission in debug lines: its component's text.
std::string PayloadText(const IMission* mission);

}  // namespace QuestEngine
