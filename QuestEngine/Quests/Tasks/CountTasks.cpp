/*
 * Implements tasks that advance by counting matching inputs. StartTask replaces the progress and
 * binds the helpers; the kill and collect handlers then only filter their input and leave
 * counting, events and completion to ForwardProgress.
 */
#include "QuestEngine/Quests/Tasks/CountTasks.h"

namespace QuestEngine {

// Data may call: the properties Count and CurrentCount; KillTask.OnNPCDeath(entity);
// CollectTask.OnLootPicuped(loot).
void ACountTask::Describe(Engine::Type<ACountTask>& type) {
    type.Base<AMonoTask>()
        .Field("_count", &ACountTask::_count)
        .Field("_targets", &ACountTask::_targets)
        .Property("Count", &ACountTask::Count, &ACountTask::SetCount)
        .Property("CurrentCount", &ACountTask::CurrentCount, &ACountTask::SetCurrentCount);
}

void ACountTask::StartTask() {
    _progress = std::make_shared<CountProgress>(_count);
    // Helpers may read the progress while binding, so the new one must be in place; they must also
    // be bound before the started event is raised.
    _helpers = InitHelpers(false);
    AMonoTask::StartTask();
}

void KillTask::Describe(Engine::Type<KillTask>& type) {
    type.Base<ACountTask>().Operation("OnNPCDeath", &KillTask::OnNPCDeath);
}

void KillTask::OnNPCDeath(Engine::Entity* creature) {
    // A repeated report counts again as long as the transform is still in the set.
    if (creature && _targets && _targets->Contains(&creature->GetTransform())) ForwardProgress();
}

void CollectTask::Describe(Engine::Type<CollectTask>& type) {
    type.Base<ACountTask>()
        .Field("_loot", &CollectTask::_loot)
        .Operation("OnLootPicuped", &CollectTask::OnLootPicuped);
}

void CollectTask::OnLootPicuped(Loot* loot) {
    if (loot && loot == _loot.Get()) ForwardProgress();
}

}  // namespace QuestEngine
