/*
 * Supplies the task order that AMission leaves open: one kind counts through its tasks, the other
 * has ended from the outset.
 */
#include "QuestEngine/Quests/Missions/MissionKinds.h"

namespace QuestEngine {

// With two tasks the index goes 0, 1, 2 as they succeed, and at 2 the mission has ended.
bool SequentialMission::HasEnded() const {
    return _currentTaskIndex == static_cast<int>(Tasks().size());
}

ITask* SequentialMission::CurrentTask() const {
    const std::vector<ITask*> tasks = Tasks();
    if (_currentTaskIndex < 0 || _currentTaskIndex >= static_cast<int>(tasks.size())) return nullptr;
    return tasks[static_cast<size_t>(_currentTaskIndex)];
}

void SequentialMission::OnTaskFailed(ITask* task) {
    AMission::OnTaskFailed(task);
    OnMissionFailed();
    CompleteMision();
}

void SequentialMission::OnMissionComplete() {
    // Reset before the event, so a listener that prepares the mission again gets the first task.
    _currentTaskIndex = 0;
    AMission::OnMissionComplete();
}

void EmptyMission::StartMission(TaskHandler onTaskStarted, TaskHandler onTaskProgress,
                                TaskHandler onTaskSuccess, TaskHandler onTaskFailed,
                                TaskHandler onTaskComplete) {
    AMission::StartMission(std::move(onTaskStarted), std::move(onTaskProgress), std::move(onTaskSuccess),
                           std::move(onTaskFailed), std::move(onTaskComplete));
    // HasEnded is true here, so this leads straight to SuccessMission.
    StartNextTask();
}

}  // namespace QuestEngine
