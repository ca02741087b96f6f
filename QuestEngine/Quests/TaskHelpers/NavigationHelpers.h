#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "QuestEngine/Quests/Tasks/ITask.h"
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"

namespace QuestEngine {

/// Tells the scene where a waypoints task's point due now stands, at the start and after each
/// point reached, and when the way is over.
class WaypointsArrowNavigator : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<WaypointsArrowNavigator>& type);

    void Init(ITask* task) override;

private:
    void ShowCurrentPoint();
    void OnTaskProgress(ITask*) { ShowCurrentPoint(); }
    void OnTaskComplete(ITask* task);

    GameCore::WiredEventTransform OnShowNavigation;
    GameCore::WiredEvent OnHideNaviatarton;
    Engine::Ref<WaypointsTask> _waypointsTask;
};

/// Tells the scene a reach task's target while it runs, and moves its distance on as the player
/// moves.
class ReachTaskNavigationHelper : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<ReachTaskNavigationHelper>& type);

    void Init(ITask* task) override;
    /// Wired to the player's movement reports.
    void OnMove();

private:
    void OnTaskComplete(ITask* task);

    Engine::Ref<ITask> _task;
    GameCore::WiredEventTransform OnShowNavigation;
    GameCore::WiredEvent OnHideNaviatarton;
};

}  // namespace QuestEngine
