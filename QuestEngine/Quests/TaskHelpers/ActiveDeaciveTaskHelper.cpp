/*
 * Ties an activator component to a task's start and completion events. Woken must run before
 * either event, since the handlers use the activator it finds.
 */
#include "QuestEngine/Quests/TaskHelpers/ActiveDeaciveTaskHelper.h"

#include "Engine/Core/Entity.h"

namespace QuestEngine {

void ActiveDeaciveTaskHelper::Woken() {
    _entityActivatorDeactivator = GetEntity().GetComponent<GameCore::EntityActivatorDeactivator>();
}

void ActiveDeaciveTaskHelper::Init(ITask* task) {
    // Each handler removes itself when it runs, so another Init is needed to react to the task
    // again.
    task->OnTaskStartedWiredAction().Add(this, &ActiveDeaciveTaskHelper::OnStarted);
    task->OnTaskCompleteWiredAction().Add(this, &ActiveDeaciveTaskHelper::OnCompleted);
}

void ActiveDeaciveTaskHelper::OnStarted(ITask* task) {
    task->OnTaskStartedWiredAction().Remove(this, &ActiveDeaciveTaskHelper::OnStarted);
    _entityActivatorDeactivator->Active();
}

void ActiveDeaciveTaskHelper::OnCompleted(ITask* task) {
    task->OnTaskCompleteWiredAction().Remove(this, &ActiveDeaciveTaskHelper::OnCompleted);
    _entityActivatorDeactivator->Deactive();
}

}  // namespace QuestEngine
