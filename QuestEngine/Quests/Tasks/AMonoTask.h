#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace GameCore {
class StringVariable;
}

namespace QuestEngine {

/// The common task: it switches its entity on when it starts and off when it completes, and raises
/// each event first to wiring and then to code, save completion, which code hears first. The
/// operations keep no running state, so a completed task can be started again.
class AMonoTask : public Engine::Component, public ITask {
public:
    static void Describe(Engine::Type<AMonoTask>& type);

    Engine::Sprite* Icon() const override { return _icon.Get(); }
    std::string Description() const override { return _description; }
    std::shared_ptr<IProgress> Progress() const override { return _progress; }
    std::string FailReason() const override { return _failReason; }

    TaskCallback& OnTaskStartedWiredAction() final { return _started; }
    TaskCallback& OnTaskProgressWiredAction() final { return _progressed; }
    TaskCallback& OnTaskCompleteWiredAction() final { return _completed; }
    TaskCallback& OnTaskSuccessWiredAction() final { return _succeeded; }
    TaskCallback& OnTaskFailedWiredAction() final { return _failed; }

    /// Entity on, then started. The kinds prepare first.
    void StartTask() override;
    /// One step; success and completion when that finished it, else progress.
    void ForwardProgress() override;
    void SuccessTask() final;
    void FailTask(std::string reason) final;
    void FailTask(GameCore::StringVariable* reason);
    /// Entity off, then complete.
    void CompleteTask() final;
    /// Failed alone, without completing.
    void OnTaskFailed();

protected:
    void OnTaskSuccess();
    void OnTaskStarted();
    void OnTaskProgress();
    void OnTaskComplete();

    /// Binds every helper on this entity and its ancestors, own entity first, and returns them;
    /// entities inactive in the hierarchy only when asked.
    std::vector<Engine::Ref<ITaskHelper>> InitHelpers(bool includeInactive);

    std::shared_ptr<IProgress> _progress = std::make_shared<FullProgress>();

private:
    Engine::Ref<Engine::Sprite> _icon;
    std::string _description;
    TaskCallback _started;
    TaskCallback _progressed;
    TaskCallback _completed;
    TaskCallback _succeeded;
    TaskCallback _failed;
    WiredEventITask _onTaskStarted;
    WiredEventITask _onTaskProgress;
    WiredEventITask _onTaskComplete;
    WiredEventITask _onTaskSuccess;
    WiredEventITask _onTaskFailed;
    std::string _failReason;
};

/// A task component in debug lines, as any component.
std::string PayloadText(const AMonoTask* task);

/// Every T on `entity` and its ancestors, own entity first; entities inactive in the hierarchy
/// are passed over unless asked for.
template <class T>
std::vector<T*> ComponentsInParents(Engine::Entity& entity, bool includeInactive) {
    std::vector<T*> found;
    for (Engine::Entity* e = &entity; e; e = e->Parent()) {
        if (!includeInactive && !e->ActiveInHierarchy()) continue;
        for (T* component : e->GetComponents<T>())
            found.push_back(component);
    }
    return found;
}

}  // namespace QuestEngine
