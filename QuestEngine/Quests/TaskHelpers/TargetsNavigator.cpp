/*
 * Points an arrow at the nearest target of a counting task and, in a separate helper, lights the
 * targets' outlines. For the arrow every trigger, whether set change, task step, timer or wired
 * call, leads to CheckTarget, which works out the answer afresh from the set and the player. The
 * _targets reference doubles as the running flag: Init sets it and completion clears it.
 */
#include "QuestEngine/Quests/TaskHelpers/TargetsNavigator.h"

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Watch.h"
#include "Engine/Render/Outline.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"

namespace QuestEngine {

// Data may call: CheckTarget.
void TargetsNavigator::Describe(Engine::Type<TargetsNavigator>& type) {
    type.Field("_arrow", &TargetsNavigator::_arrow)
        .Field("_player", &TargetsNavigator::_player)
        .Field("_autoUpdateTargets", &TargetsNavigator::_autoUpdateTargets)
        .Operation("CheckTarget", &TargetsNavigator::CheckTarget);
}

void TargetsNavigator::Init(ITask* task) {
    auto* countTask = dynamic_cast<ACountTask*>(task);
    if (!countTask) return;
    _targets = countTask->Targets();
    // These stay after the task: a later check finds no set and does nothing.
    if (_targets) {
        _targets->OnAddComplete().AddListener(this, &TargetsNavigator::OnTargetsChanged);
        _targets->OnRemoveComplete().AddListener(this, &TargetsNavigator::OnTargetsChanged);
    }
    CheckTarget();
    if (_autoUpdateTargets) _autoUpdate.Start(*this, TwoFrameTimes(), 1, [this] { CheckTarget(); });
    task->OnTaskProgressWiredAction().Add(this, &TargetsNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Add(this, &TargetsNavigator::OnTaskComplete);
}

void TargetsNavigator::CheckTarget() {
    // With no task, player variable or player transform the arrow is left as it is; only an empty
    // set hides it.
    if (!_targets || !_player || !_player->Value()) return;
    if (_targets->IsEmpty()) {
        _arrow->Hide();
        return;
    }
    Engine::Transform* nearest = _targets->FindNearWith(*_player->Value());
    // The nearest target may be missing or inactive at this moment. The check is then repeated
    // after a short delay, and again until a usable target turns up, the set empties or the task
    // ends.
    if (!nearest || !nearest->GetEntity().ActiveInHierarchy()) {
        Engine::Watch::Timer(this, TwoFrameTimes()).Subscribe([this] { CheckTarget(); });
        return;
    }
    _arrow->Show(nearest);
}

void TargetsNavigator::OnTaskComplete(ITask* task) {
    task->OnTaskProgressWiredAction().Remove(this, &TargetsNavigator::OnTaskProgress);
    task->OnTaskCompleteWiredAction().Remove(this, &TargetsNavigator::OnTaskComplete);
    if (_autoUpdateTargets) _autoUpdate.Cancel();
    // Cleared so that a delayed check still pending returns at once and cannot show the arrow
    // again after it is hidden.
    _targets = nullptr;
    _arrow->Hide();
}

void TargetsOutlineSelector::Init(ITask* task) {
    auto* countTask = dynamic_cast<ACountTask*>(task);
    if (!countTask || !countTask->Targets()) return;
    // Runs once, at binding: targets that join the set later are not touched, and those without an
    // outline component are skipped.
    countTask->Targets()->ForEach([](Engine::Transform* target) {
        if (auto* outline = target->GetEntity().GetComponent<Engine::Outline>()) outline->SetEnabled(true);
    });
}

}  // namespace QuestEngine
