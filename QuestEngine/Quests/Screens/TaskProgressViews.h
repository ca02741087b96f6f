#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Flow/Ease.h"
#include "Engine/Flow/Tween.h"
#include "Engine/Types/Type.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Label.h"
#include "GameCore/Foundation/Events/WiredEvents.h"
#include "GameCore/Services/SceneLoading/Progressors.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

/// What the running-task views share: the task's icon, words, progress text and bar, redrawn on every
/// step of the task. They follow one task at a time, whatever their own enabled state, and let it go
/// when it completes. A mission starts its next task before the finished one completes, so a
/// completion of a task that is no longer shown changes nothing.
class ARunningTaskView : public Engine::Component {
public:
    void Woken() override;
    ITask* CurrentTask() const { return _currentTask.Get(); }

protected:
    template <class T>
    static void DescribeFields(Engine::Type<T>& type) {
        type.Field("_progressHolder", &T::_progressHolder)
            .Field("_icon", &T::_icon)
            .Field("_text", &T::_text)
            .Field("_progressText", &T::_progressText);
    }
    /// Shows the task and follows its progress and completion.
    void Follow(ITask* task);
    void OnTaskComplete(ITask* task);

    Engine::Ref<Engine::Entity> _progressHolder;
    Engine::Ref<Engine::UIImage> _icon;
    Engine::Ref<Engine::Label> _text;
    Engine::Ref<Engine::Label> _progressText;
    Engine::Ref<IPorgressor> _progress;
    Engine::Ref<ITask> _currentTask;

private:
    void Redraw(ITask* task);
};

/// A row that follows the running task; a new task takes the place of the one shown.
class TaskViewProgressor : public ARunningTaskView {
public:
    static void Describe(Engine::Type<TaskViewProgressor>& type);
    void StartTask(ITask* task);
};

/// The heads-up display's mission box: the running task's icon, words and bar.
class MissionMiniBox : public ARunningTaskView {
public:
    static void Describe(Engine::Type<MissionMiniBox>& type);
    void StartTask(ITask* task);
};

/// Pops the mission box in and out by its scale, in game time.
class MissionMiniBoxTweenAimation : public Engine::Component {
public:
    static void Describe(Engine::Type<MissionMiniBoxTweenAimation>& type);

    void OpenAnimation();
    void CloseAnimation();
    void Enabled() override { OpenAnimation(); }
    /// Both tweens end at their ends, with their events.
    void Disabled() override;

private:
    Engine::TweenHandle Animate(bool open);

    float _duration = 0.4f;
    Engine::Ease _ease = Engine::Ease::Linear;
    GameCore::WiredEvent _onOpenComplete;
    GameCore::WiredEvent _onCloseComplete;
    Engine::TweenHandle _openTween;
    Engine::TweenHandle _closeTween;
};

}  // namespace QuestEngine
