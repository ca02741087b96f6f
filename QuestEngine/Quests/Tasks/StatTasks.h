#pragma once
#include "Engine/Core/Ref.h"
#include "QuestEngine/Quests/Tasks/CountTasks.h"
#include "QuestEngine/World/Stats/StatType.h"
#include "QuestEngine/World/Stats/StatTypeVariable.h"

namespace QuestEngine {

/// Counts rises of a stat by at least one whole unit, one step a rise whatever its size, and adds
/// the units risen to CurrentCount. It follows the stat from its start until it completes.
class FillStatTask : public ACountTask {
public:
    static void Describe(Engine::Type<FillStatTask>& type);

    void StartTask() override;
    /// A new value of the stat.
    void OnValueChnged(float value);
    /// Stops following the stat once this task completes.
    void OnComplete(ITask* task);

private:
    Engine::Ref<StatType> _stat;
    /// The stat's value last seen, without its fraction.
    int _currentValue = 0;
};

/// Upgrade a stat: it offers the stat to the upgrade screen when it starts, and the upgrade
/// completes it without success; missions wire its goal to SuccessTask.
class UpgradeTask : public AMonoTask {
public:
    static void Describe(Engine::Type<UpgradeTask>& type);

    void StartTask() override;
    void OnStatUpgraded(StatType* stat);
    void SetStat(StatType* stat) { _stat = stat; }

private:
    Engine::Ref<StatType> _stat;
    Engine::Ref<StatTypeVariable> _currenetUpgradedStat;
};

}  // namespace QuestEngine
