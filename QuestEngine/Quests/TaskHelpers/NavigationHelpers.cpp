/*
 * Turns task events into show and hide navigation events, for waypoint tasks and for reach tasks.
 * Both helpers take any task in Init but act only on their own kind, subscribe to it, and announce
 * the first target themselves. On completion they unsubscribe and send the hide event.
 */
#include "QuestEngine/Quests/TaskHelpers/NavigationHelpers.h"

#include "Engine/Core/Entity.h"
#include "QuestEngine/Quests/Tasks/ReachTask.h"

namespace QuestEngine {

void WaypointsArrowNavigator::Describe(Engine::Type<WaypointsArrowNavigator>& type) {
    type.Field("OnShowNavigation", &WaypointsArrowNavigator::OnShowNavigation)
        .Field("OnHideNaviatarton", &WaypointsArrowNavigator::OnHideNaviatarton);
}

void WaypointsArrowNavigator::Init(ITask* task) {
    // The cast gives null for any other kind of task, and the helper then stays idle.
    _waypointsTask = dynamic_cast<WaypointsTask*>(task);
    if (!_waypointsTask) return;
    task->OnTaskProgressWiredAction().Add(this, &WaypointsArrowNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Add(this, &WaypointsArrowNavigator::OnTaskComplete);
    // Shows the starting point now instead of waiting for the first progress event.
    ShowCurrentPoint();
}

void WaypointsArrowNavigator::ShowCurrentPoint() {
    Engine::Entity* point = _waypointsTask->CurrentPoint();
    // With no current point the listeners still get the event, with null as the target.
    OnShowNavigation.Invoke(point ? &point->GetTransform() : nullptr);
}

void WaypointsArrowNavigator::OnTaskComplete(ITask* task) {
    task->OnTaskProgressWiredAction().Remove(this, &WaypointsArrowNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Remove(this, &WaypointsArrowNavigator::OnTaskComplete);
    OnHideNaviatarton.Invoke();
}

// Data may call: OnMove.
void ReachTaskNavigationHelper::Describe(Engine::Type<ReachTaskNavigationHelper>& type) {
    type.Field("OnShowNavigation", &ReachTaskNavigationHelper::OnShowNavigation)
        .Field("OnHideNaviatarton", &ReachTaskNavigationHelper::OnHideNaviatarton)
        .Operation("OnMove", &ReachTaskNavigationHelper::OnMove);
}

void ReachTaskNavigationHelper::Init(ITask* task) {
    auto* reachTask = dynamic_cast<ReachTask*>(task);
    // Stored before the check, so an Init with another kind of task also clears the earlier one.
    _task = reachTask;
    if (!reachTask) return;
    task->OnTaskCompleteWiredAction().Add(this, &ReachTaskNavigationHelper::OnTaskComplete);
    OnShowNavigation.Invoke(reachTask->Target());
}

// Ignored while there is no reach task, both before Init and after completion.
void ReachTaskNavigationHelper::OnMove() {
    if (_task) _task->ForwardProgress();
}

void ReachTaskNavigationHelper::OnTaskComplete(ITask* task) {
    task->OnTaskCompleteWiredAction().Remove(this, &ReachTaskNavigationHelper::OnTaskComplete);
    // From here on OnMove no longer pushes the finished task forward.
    _task = nullptr;
    OnHideNaviatarton.Invoke();
}

}  // namespace QuestEngine
