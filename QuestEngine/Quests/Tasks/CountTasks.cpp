#include "QuestEngine/Quests/Tasks/CountTasks.h"

namespace QuestEngine {

// Data may call: the properties Count and CurrentCount; KillTask.OnNPCDeath(entity).
void ACountTask::Describe(Engine::Type<ACountTask>& type) {
    type.Base<AMonoTask>()
        .Field("_count", &ACountTask::_count)
        .Field("_targets", &ACountTask::_targets)
        .Property("Count", &ACountTask::Count, &ACountTask::SetCount)
        .Property("CurrentCount", &ACountTask::CurrentCount, &ACountTask::SetCurrentCount);
}

void ACountTask::StartTask() {
    _progress = std::make_shared<CountProgress>(_count);
    _helpers = InitHelpers(false);
    AMonoTask::StartTask();
}

void KillTask::Describe(Engine::Type<KillTask>& type) {
    type.Base<ACountTask>().Operation("OnNPCDeath", &KillTask::OnNPCDeath);
}

void KillTask::OnNPCDeath(Engine::Entity* creature) {
    if (creature && _targets && _targets->Contains(&creature->GetTransform())) ForwardProgress();
}

}  // namespace QuestEngine
