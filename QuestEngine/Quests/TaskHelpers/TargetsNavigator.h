#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Sets/TransformRuntimeSet.h"
#include "GameCore/Foundation/Variables/TransformVariable.h"
#include "QuestEngine/Quests/TaskHelpers/Arrow.h"
#include "QuestEngine/Quests/TaskHelpers/HelperTimers.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

/// While a counting task runs, its arrow points to the target nearest the player: checked when the
/// target set changes, at each step of the task and, with `_autoUpdateTargets`, every second.
class TargetsNavigator : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<TargetsNavigator>& type);

    void Init(ITask* task) override;
    void CheckTarget();

private:
    void OnTargetsChanged(Engine::Transform*) { CheckTarget(); }
    void OnTaskProgress(ITask*) { CheckTarget(); }
    void OnTaskComplete(ITask* task);

    Engine::Ref<Arrow> _arrow;
    Engine::Ref<GameCore::TransformVariable> _player;
    /// The running task's target set.
    Engine::Ref<GameCore::TransformRuntimeSet> _targets;
    bool _autoUpdateTargets = false;
    RepeatingCall _autoUpdate;
};

/// Switches on the outline of every target of a counting task as it starts. It leaves them on.
class TargetsOutlineSelector : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<TargetsOutlineSelector>&) {}

    void Init(ITask* task) override;
};

}  // namespace QuestEngine
