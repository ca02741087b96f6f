/*
 * Three components through which wiring can end a task it receives: by success, by completion or
 * by failure with a reason.
 */
#include "QuestEngine/Quests/Tasks/TaskActions.h"

namespace QuestEngine {

void SuccessTask::Describe(Engine::Type<SuccessTask>& type) {
    type.Operation("Success", &SuccessTask::Success);
}

void SuccessTask::Success(ITask* task) {
    // This calls the task's own method, which happens to share its name with this class.
    if (task) task->SuccessTask();
}

void CompleteTask::Describe(Engine::Type<CompleteTask>& type) {
    type.Operation("Get", &CompleteTask::Get);
}

void CompleteTask::Get(ITask* task) {
    if (task) task->CompleteTask();
}

void FailedTask::Describe(Engine::Type<FailedTask>& type) {
    type.Field("_reason", &FailedTask::_reason).Operation("Fail", &FailedTask::Fail);
}

void FailedTask::Fail(ITask* task) {
    if (task) task->FailTask(_reason.Value());
}

}  // namespace QuestEngine
