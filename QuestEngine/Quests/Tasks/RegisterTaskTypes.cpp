/*
 * Binds the task classes, the count progress, the ending actions and the task events to the names
 * under which data refers to them. The strings are what stored data depends on, so a class can be
 * renamed in code while its string stays.
 */
#include "QuestEngine/Quests/Tasks/RegisterTaskTypes.h"

#include "Engine/Types/Register.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "QuestEngine/Quests/Tasks/ReachTask.h"
#include "QuestEngine/Quests/Tasks/SimpleTasks.h"
#include "QuestEngine/Quests/Tasks/StatTasks.h"
#include "QuestEngine/Quests/Tasks/TaskActions.h"
#include "QuestEngine/Quests/Tasks/TaskEvents.h"
#include "QuestEngine/Quests/Tasks/WaypointsTask.h"

namespace QuestEngine {

void RegisterTaskTypes() {
    using Engine::Register;
    // Of the progress kinds in Progress.h, this is the one with a Describe, hence the one listed.
    Register<CountProgress>("QuestEngine.CountProgress");
    Register<AMonoTask>("QuestEngine.AMonoTask");
    Register<ACountTask>("QuestEngine.ACountTask");
    Register<KillTask>("QuestEngine.KillTask");
    Register<FillStatTask>("QuestEngine.FillStatTask");
    Register<CollectTask>("QuestEngine.CollectTask");
    Register<ScareTask>("QuestEngine.ScareTask");
    Register<ReachTask>("QuestEngine.ReachTask");
    Register<WaypointsTask>("QuestEngine.WaypointsTask");
    Register<UpgradeTask>("QuestEngine.UpgradeTask");
    Register<TameAllyTask>("QuestEngine.TameAllyTask");
    Register<EmptyTask>("QuestEngine.EmptyTask");
    Register<SuccessTask>("QuestEngine.SuccessTask");
    Register<CompleteTask>("QuestEngine.CompleteTask");
    Register<FailedTask>("QuestEngine.FailedTask");
    // These four are aliases of templates in TaskEvents.h, so each payload type needs an entry and
    // a name of its own.
    Register<GameEventAMonoTask>("QuestEngine.GameEventAMonoTask");
    Register<GameEventListenerAMonoTask>("QuestEngine.GameEventListenerAMonoTask");
    Register<GameEventITask>("QuestEngine.GameEventITask");
    Register<GameEventListenerITask>("QuestEngine.GameEventListenerITask");
    Register<EntityToITaskConverter>("QuestEngine.EntityToITaskConverter");
}

}  // namespace QuestEngine
