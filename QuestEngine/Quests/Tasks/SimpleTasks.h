#pragma once
#include "QuestEngine/Quests/Tasks/AMonoTask.h"

namespace QuestEngine {

/// Tame an ally. Taming completes the task without success; missions wire its goal to SuccessTask.
class TameAllyTask : public AMonoTask {
public:
    static void Describe(Engine::Type<TameAllyTask>& type);

    void OnAllyTamed() { CompleteTask(); }
};

/// A step with no behaviour of its own, ended by wiring.
class EmptyTask : public AMonoTask {
public:
    static void Describe(Engine::Type<EmptyTask>& type) { type.Base<AMonoTask>(); }
};

}  // namespace QuestEngine
