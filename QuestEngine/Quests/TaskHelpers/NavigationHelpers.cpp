#include "QuestEngine/Quests/TaskHelpers/NavigationHelpers.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/Quests/Tasks/ReachTask.h"

namespace QuestEngine {

void WaypointsArrowNavigator::Describe(Engine::Type<WaypointsArrowNavigator>& type) {
    type.Field("OnShowNavigation", &WaypointsArrowNavigator::OnShowNavigation)
        .Field("OnHideNaviatarton", &WaypointsArrowNavigator::OnHideNaviatarton);
}

void WaypointsArrowNavigator::Init(ITask* task) {
    auto* waypointsTask = dynamic_cast<WaypointsTask*>(task);
    if (!waypointsTask) return;
    _waypointsTask = waypointsTask;
    task->OnTaskProgressWiredAction().Add(this, &WaypointsArrowNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Add(this, &WaypointsArrowNavigator::OnTaskComplete);
    ShowCurrentPoint();
}

void WaypointsArrowNavigator::ShowCurrentPoint() {
    Engine::Entity* point = _waypointsTask->CurrentPoint();
    OnShowNavigation.Invoke(point ? &point->GetTransform() : nullptr);
}

void WaypointsArrowNavigator::OnTaskComplete(ITask* task) {
    task->OnTaskProgressWiredAction().Remove(this, &WaypointsArrowNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Remove(this, &WaypointsArrowNavigator::OnTaskComplete);
    // A mission starts its next task before the last one completes: a later binding stays shown.
    if (task == _waypointsTask.Get()) OnHideNaviatarton.Invoke();
}

// Data may call: OnMove.
void ReachTaskNavigationHelper::Describe(Engine::Type<ReachTaskNavigationHelper>& type) {
    type.Field("OnShowNavigation", &ReachTaskNavigationHelper::OnShowNavigation)
        .Field("OnHideNaviatarton", &ReachTaskNavigationHelper::OnHideNaviatarton)
        .Operation("OnMove", &ReachTaskNavigationHelper::OnMove);
}

void ReachTaskNavigationHelper::Init(ITask* task) {
    auto* reachTask = dynamic_cast<ReachTask*>(task);
    if (!reachTask) return;
    _task = reachTask;
    task->OnTaskCompleteWiredAction().Add(this, &ReachTaskNavigationHelper::OnTaskComplete);
    OnShowNavigation.Invoke(reachTask->Target());
}

void ReachTaskNavigationHelper::OnMove() {
    if (_task) _task->ForwardProgress();
}

void ReachTaskNavigationHelper::OnTaskComplete(ITask* task) {
    task->OnTaskCompleteWiredAction().Remove(this, &ReachTaskNavigationHelper::OnTaskComplete);
    if (task != _task.Get()) return;  // a later binding stays, as above
    _task = nullptr;
    OnHideNaviatarton.Invoke();
}

}  // namespace QuestEngine
