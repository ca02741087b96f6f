/*
 * Ties two tasks to stats. FillStatTask takes the stat's value as a baseline at its start, listens
 * for changes and turns whole-unit rises into progress until its own completion unhooks it.
 * UpgradeTask publishes its stat through a shared variable and waits for a report that names the
 * same stat.
 */
#include "QuestEngine/Quests/Tasks/StatTasks.h"

#include "Engine/Log/Log.h"
#include "Engine/Values/Format.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

// Data may call: FillStatTask.OnValueChnged(value), FillStatTask.OnComplete(task),
// UpgradeTask.OnStatUpgraded(stat) and UpgradeTask.Stat(stat), which sets the stat to upgrade.
void FillStatTask::Describe(Engine::Type<FillStatTask>& type) {
    type.Base<ACountTask>()
        .Field("_stat", &FillStatTask::_stat)
        .Field("_currentValue", &FillStatTask::_currentValue)
        .Operation("OnValueChnged", &FillStatTask::OnValueChnged)
        .Operation("OnComplete", &FillStatTask::OnComplete);
}

void FillStatTask::StartTask() {
    StatType& stat = GameCore::Checked(_stat.Get());
    // The baseline is taken before listening begins, so units the stat already had do not count.
    _currentValue = static_cast<int>(stat.Current_value());
    Engine::Log::Info("FillStat.StartTask()", Path());
    ACountTask::StartTask();
    stat.OnValueChanged().AddListener(this, &FillStatTask::OnValueChnged);
    OnTaskCompleteWiredAction().Add(this, &FillStatTask::OnComplete);
}

void FillStatTask::OnValueChnged(float value) {
    Engine::Log::Info(Engine::Format("FillStat.OnValueChnged({0})", value), Path());
    // The difference is cut to whole units. From a baseline of 3, a value of 5.7 gives 2 and a new
    // baseline of 5; a following 6.2 gives 1.
    const int amount = static_cast<int>(value - static_cast<float>(_currentValue));
    _currentValue = static_cast<int>(value);
    Engine::Log::Info(Engine::Format("amount : {0}", amount), Path());
    // A fall ends here too, but the baseline has already moved down, so climbing back counts
    // again.
    if (amount < 1) return;
    _currentCount += amount;
    ForwardProgress();
}

void FillStatTask::OnComplete(ITask* task) {
    // Data can call this with any task, so another task's completion must not stop the listening.
    if (task != this) return;
    OnTaskCompleteWiredAction().Remove(this, &FillStatTask::OnComplete);
    if (_stat) _stat->OnValueChanged().RemoveListener(this, &FillStatTask::OnValueChnged);
}

void UpgradeTask::Describe(Engine::Type<UpgradeTask>& type) {
    type.Base<AMonoTask>()
        .Field("_stat", &UpgradeTask::_stat)
        .Field("_currenetUpgradedStat", &UpgradeTask::_currenetUpgradedStat)
        .Operation("OnStatUpgraded", &UpgradeTask::OnStatUpgraded)
        .Operation("Stat", &UpgradeTask::SetStat);
}

void UpgradeTask::StartTask() {
    GameCore::Checked(_currenetUpgradedStat.Get()).SetValue(_stat.Get());
    AMonoTask::StartTask();
}

void UpgradeTask::OnStatUpgraded(StatType* stat) {
    // The null test matters when _stat is empty as well: two nulls would otherwise match and
    // complete the task.
    if (stat && stat == _stat.Get()) CompleteTask();
}

}  // namespace QuestEngine
