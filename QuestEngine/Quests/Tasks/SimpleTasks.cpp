/*
 * Exposes the taming report to data, so that wiring can complete the task.
 */
#include "QuestEngine/Quests/Tasks/SimpleTasks.h"

namespace QuestEngine {

void TameAllyTask::Describe(Engine::Type<TameAllyTask>& type) {
    type.Base<AMonoTask>().Operation("OnAllyTamed", &TameAllyTask::OnAllyTamed);
}

}  // namespace QuestEngine
