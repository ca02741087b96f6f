/*
 * Keeps on-screen task rows in step with a running task and animates the mission box's scale.
 * StartTask leads to Follow, which draws the task once and then subscribes to its progress and
 * completion events, so later redraws are driven by the task. Completion unsubscribes and draws a
 * last time. The box animation is separate: it shares no state with the task views and reports its
 * end through its own events.
 */
#include "QuestEngine/Quests/Screens/TaskProgressViews.h"

#include "Engine/Core/Transform.h"
#include "QuestEngine/Quests/Screens/ScreenText.h"

namespace QuestEngine {

// Data may call: TaskViewProgressor.StartTask(task), MissionMiniBox.StartTask(task),
// MissionMiniBoxTweenAimation.OpenAnimation, CloseAnimation.

void ARunningTaskView::Woken() {
    // The bar is found through its holder entity; without a holder the view works with icon and
    // texts alone.
    _progress = _progressHolder ? _progressHolder->GetComponent<IPorgressor>() : nullptr;
}

void ARunningTaskView::Follow(ITask* task) {
    if (!task) return;
    _currentTask = task;
    if (_icon) _icon->SetSprite(task->Icon());
    Redraw(task);
    task->OnTaskProgressWiredAction().Add(this, &ARunningTaskView::Redraw);
    task->OnTaskCompleteWiredAction().Add(this, &ARunningTaskView::OnTaskComplete);
}

void ARunningTaskView::OnTaskComplete(ITask* task) {
    // A late completion from a replaced task stops here, so it cannot draw its words over the
    // current task's.
    if (!task || task != _currentTask.Get()) return;
    task->OnTaskProgressWiredAction().Remove(this, &ARunningTaskView::Redraw);
    task->OnTaskCompleteWiredAction().Remove(this, &ARunningTaskView::OnTaskComplete);
    Redraw(task);
}

void ARunningTaskView::Redraw(ITask* task) {
    if (!task) return;
    const std::shared_ptr<IProgress> progress = task->Progress();
    if (_text) _text->SetText(ScreenText(task->Description()));
    if (_progressText) _progressText->SetText(progress ? progress->Text() : std::string());
    // A task without progress gets an empty progress text, and the bar is left untouched.
    if (_progress && progress) _progress->SetValue(progress->Value());
}

void TaskViewProgressor::Describe(Engine::Type<TaskViewProgressor>& type) {
    DescribeFields(type);
    type.Operation("StartTask", &TaskViewProgressor::StartTask);
}

void TaskViewProgressor::StartTask(ITask* task) {
    // Completing the shown task by hand drops its subscriptions before the new one is followed;
    // otherwise its progress would keep redrawing this row.
    if (ITask* shown = _currentTask.Get()) OnTaskComplete(shown);
    Follow(task);
}

void MissionMiniBox::Describe(Engine::Type<MissionMiniBox>& type) {
    DescribeFields(type);
    type.Operation("StartTask", &MissionMiniBox::StartTask);
}

void MissionMiniBox::StartTask(ITask* task) {
    Follow(task);
}

void MissionMiniBoxTweenAimation::Describe(Engine::Type<MissionMiniBoxTweenAimation>& type) {
    type.Field("_duration", &MissionMiniBoxTweenAimation::_duration)
        .Field("_ease", &MissionMiniBoxTweenAimation::_ease)
        .Field("_onOpenComplete", &MissionMiniBoxTweenAimation::_onOpenComplete)
        .Field("_onCloseComplete", &MissionMiniBoxTweenAimation::_onCloseComplete)
        .Operation("OpenAnimation", &MissionMiniBoxTweenAimation::OpenAnimation)
        .Operation("CloseAnimation", &MissionMiniBoxTweenAimation::CloseAnimation);
}

Engine::TweenHandle MissionMiniBoxTweenAimation::Animate(bool open) {
    Engine::Transform& transform = GetTransform();
    // Each run starts from its own end of the scale, 0 for opening and 1 for closing, even if an
    // earlier tween stopped halfway.
    transform.SetLocalScale(Engine::Vector3(open ? 0.0f : 1.0f));
    Engine::Ref<MissionMiniBoxTweenAimation> self(this);
    return Engine::Tweens::Scale(transform, Engine::Vector3(open ? 1.0f : 0.0f), _duration)
        .SetEase(_ease)
        .OnComplete([self, open] {
            // The callback holds a reference rather than a bare this, so a box that is gone when
            // the tween ends raises no event.
            if (MissionMiniBoxTweenAimation* box = self.Get())
                (open ? box->_onOpenComplete : box->_onCloseComplete).Invoke();
        });
}

void MissionMiniBoxTweenAimation::OpenAnimation() {
    _openTween = Animate(true);
}

void MissionMiniBoxTweenAimation::CloseAnimation() {
    _closeTween = Animate(false);
}

void MissionMiniBoxTweenAimation::Disabled() {
    _openTween.Kill(true);
    _closeTween.Kill(true);
}

}  // namespace QuestEngine
