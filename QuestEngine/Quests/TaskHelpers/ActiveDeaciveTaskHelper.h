#pragma once
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Actions/DelayAction.h"
#include "QuestEngine/Quests/Tasks/ITask.h"

namespace QuestEngine {

/// Switches the entities of its entity's activator on when its task starts and off when it
/// completes, once for each Init.
class ActiveDeaciveTaskHelper : public Engine::Component, public ITaskHelper {
public:
    static void Describe(Engine::Type<ActiveDeaciveTaskHelper>&) {}

    void Woken() override;
    void Init(ITask* task) override;

private:
    void OnStarted(ITask* task);
    void OnCompleted(ITask* task);

    Engine::Ref<GameCore::EntityActivatorDeactivator> _entityActivatorDeactivator;
};

}  // namespace QuestEngine
