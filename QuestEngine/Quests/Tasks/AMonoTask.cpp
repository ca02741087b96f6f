/*
 * Carries a task from start to completion and tells wiring and code about each stage. The public
 * operations change state first, such as the entity's active flag, the progress or the fail
 * reason, and then raise the matching event pair. Success and failure both end in CompleteTask, so
 * a completion handler runs after either and cannot tell them apart by that event alone. Derived
 * tasks supply their own progress object and call InitHelpers to bind the helpers around them.
 */
#include "QuestEngine/Quests/Tasks/AMonoTask.h"

#include "GameCore/Foundation/Debug/ValueText.h"
#include "GameCore/Foundation/Variables/StringVariable.h"

namespace QuestEngine {

// What data may call on every task:
//   StartTask, ForwardProgress, SuccessTask, FailTask(text), FailTask(StringVariable), CompleteTask,
//   OnTaskFailed; the properties Description, FailReason.
void AMonoTask::Describe(Engine::Type<AMonoTask>& type) {
    // FailTask has two overloads, so its bare name would be ambiguous; each cast picks the one to
    // register.
    type.Field("_icon", &AMonoTask::_icon)
        .Field("_description", &AMonoTask::_description)
        .Field("_onTaskStarted", &AMonoTask::_onTaskStarted)
        .Field("_onTaskProgress", &AMonoTask::_onTaskProgress)
        .Field("_onTaskComplete", &AMonoTask::_onTaskComplete)
        .Field("_onTaskSuccess", &AMonoTask::_onTaskSuccess)
        .Field("_onTaskFailed", &AMonoTask::_onTaskFailed)
        .Operation("StartTask", &AMonoTask::StartTask)
        .Operation("ForwardProgress", &AMonoTask::ForwardProgress)
        .Operation("SuccessTask", &AMonoTask::SuccessTask)
        .Operation("FailTask", static_cast<void (AMonoTask::*)(std::string)>(&AMonoTask::FailTask))
        .Operation("FailTask",
                   static_cast<void (AMonoTask::*)(GameCore::StringVariable*)>(&AMonoTask::FailTask))
        .Operation("CompleteTask", &AMonoTask::CompleteTask)
        .Operation("OnTaskFailed", &AMonoTask::OnTaskFailed)
        .Property("Description", &AMonoTask::Description)
        .Property("FailReason", &AMonoTask::FailReason);
}

std::string PayloadText(const ITask* task) {
    // ITask is a plain interface, so the cast crosses over to the engine object behind it and
    // yields null for a task that is not one.
    return GameCore::ObjectText(dynamic_cast<const Engine::Object*>(task));
}

std::string PayloadText(const AMonoTask* task) {
    return GameCore::ObjectText(task);
}

void AMonoTask::StartTask() {
    GetEntity().SetActive(true);
    OnTaskStarted();
}

void AMonoTask::ForwardProgress() {
    _progress->Progress();
    // The finishing step raises success and completion but no progress event. In a task that needs
    // three steps, handlers hear progress twice, and the third step reaches them as success, then
    // completion.
    if (_progress->IsComplete()) {
        OnTaskSuccess();
        CompleteTask();
    } else {
        OnTaskProgress();
    }
}

void AMonoTask::SuccessTask() {
    OnTaskSuccess();
    CompleteTask();
}

void AMonoTask::FailTask(std::string reason) {
    // Stored before the events go out, so a handler that asks for FailReason gets this failure's
    // text.
    _failReason = std::move(reason);
    OnTaskFailed();
    CompleteTask();
}

void AMonoTask::FailTask(GameCore::StringVariable* reason) {
    // A null variable still fails the task, with an empty reason.
    FailTask(reason ? reason->Value() : std::string());
}

void AMonoTask::CompleteTask() {
    // The entity is already off when completion is heard. A handler may start this task again at
    // once, and switching off afterwards would undo that start.
    GetEntity().SetActive(false);
    OnTaskComplete();
}

void AMonoTask::OnTaskStarted() {
    _onTaskStarted.Invoke(this);
    _started.Invoke(this);
}

void AMonoTask::OnTaskProgress() {
    _onTaskProgress.Invoke(this);
    _progressed.Invoke(this);
}

void AMonoTask::OnTaskSuccess() {
    _onTaskSuccess.Invoke(this);
    _succeeded.Invoke(this);
}

void AMonoTask::OnTaskFailed() {
    _onTaskFailed.Invoke(this);
    _failed.Invoke(this);
}

// Code hears completion first, so the mission has moved on before designer wiring runs.
void AMonoTask::OnTaskComplete() {
    _completed.Invoke(this);
    _onTaskComplete.Invoke(this);
}

std::vector<Engine::Ref<ITaskHelper>> AMonoTask::InitHelpers(bool includeInactive) {
    std::vector<Engine::Ref<ITaskHelper>> helpers;
    // The whole list is gathered before the first Init runs, so a helper that changes components
    // or parents while binding does not disturb the walk.
    for (ITaskHelper* helper : ComponentsInParents<ITaskHelper>(GetEntity(), includeInactive)) {
        helpers.emplace_back(helper);
        helper->Init(this);
    }
    return helpers;
}

}  // namespace QuestEngine
