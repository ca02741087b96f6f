#pragma once
#include "QuestEngine/Quests/Missions/AMission.h"

namespace QuestEngine {

/// Its tasks one after another in hierarchy order; a task's failure fails the mission. Once it
/// ends, by success or failure, it begins again from its first task.
class SequentialMission : public AMission {
public:
    static void Describe(Engine::Type<SequentialMission>& type) { type.Base<AMission>(); }

    bool HasEnded() const override;

protected:
    /// Null once every task is done.
    ITask* CurrentTask() const override;
    void Progress() override { ++_currentTaskIndex; }
    void OnTaskFailed(ITask* task) override;
    void OnMissionComplete() override;

private:
    int _currentTaskIndex = 0;
};

/// A mission with no task: starting it succeeds at once.
class EmptyMission : public AMission {
public:
    static void Describe(Engine::Type<EmptyMission>& type) { type.Base<AMission>(); }

    bool HasEnded() const override { return true; }
    void StartMission(TaskHandler onTaskStarted, TaskHandler onTaskProgress, TaskHandler onTaskSuccess,
                      TaskHandler onTaskFailed, TaskHandler onTaskComplete) override;

protected:
    ITask* CurrentTask() const override { return nullptr; }
    void Progress() override {}
};

}  // namespace QuestEngine
