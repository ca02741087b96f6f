#pragma once
#include <memory>
#include <string>

#include "Engine/Core/Callback.h"
#include "Engine/UI/Sprite.h"
#include "Engine/Wiring/WiredEvent.h"
#include "QuestEngine/Quests/Tasks/Progress.h"

namespace QuestEngine {

class ITask;

/// A task as events carry it; valid for the call.
using WiredEventITask = Engine::WiredEvent<ITask*>;
/// The code side of a task's events: handlers that take the task.
using TaskCallback = Engine::Callback<ITask*>;

/// One step of a mission. Its five events reach designers through wiring and code through the
/// callbacks below; adding a handler twice makes it run twice.
class ITask {
public:
    virtual ~ITask() = default;

    virtual Engine::Sprite* Icon() const = 0;
    virtual std::string Description() const = 0;
    virtual std::shared_ptr<IProgress> Progress() const = 0;
    virtual std::string FailReason() const = 0;

    virtual TaskCallback& OnTaskStartedWiredAction() = 0;
    virtual TaskCallback& OnTaskProgressWiredAction() = 0;
    virtual TaskCallback& OnTaskCompleteWiredAction() = 0;
    virtual TaskCallback& OnTaskSuccessWiredAction() = 0;
    virtual TaskCallback& OnTaskFailedWiredAction() = 0;

    virtual void StartTask() = 0;
    virtual void ForwardProgress() = 0;
    virtual void SuccessTask() = 0;
    virtual void FailTask(std::string reason) = 0;
    virtual void CompleteTask() = 0;
};

/// A component that follows one task; the task binds it when it starts.
class ITaskHelper {
public:
    virtual ~ITaskHelper() = default;
    virtual void Init(ITask* task) = 0;
};

/// A task in debug lines: its component's text.
std::string PayloadText(const ITask* task);

}  // namespace QuestEngine
