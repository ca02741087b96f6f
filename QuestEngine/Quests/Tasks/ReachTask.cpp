/*
 * Measures the way from the player to the target once, when the task starts, so that later
 * progress is read against that distance.
 */
#include "QuestEngine/Quests/Tasks/ReachTask.h"

namespace QuestEngine {

// Data may call: CompletTastWithSuccess; the property Target.
void ReachTask::Describe(Engine::Type<ReachTask>& type) {
    type.Base<AMonoTask>()
        .Field("_target", &ReachTask::_target)
        .Field("player", &ReachTask::player)
        .Operation("CompletTastWithSuccess", &ReachTask::CompletTastWithSuccess)
        .Property("Target", &ReachTask::Target, &ReachTask::SetTarget);
}

void ReachTask::StartTask() {
    // Set before the common start, which therefore already runs with this progress in place.
    _progress = std::make_shared<ReachTaskProgress>(_target.Get(), player->Value().Get());
    _helpers = InitHelpers(true);
    AMonoTask::StartTask();
}

}  // namespace QuestEngine
