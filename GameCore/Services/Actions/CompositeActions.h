#pragma once
#include <vector>

#include "Engine/Core/Ref.h"
#include "GameCore/Services/Actions/GameAction.h"
#include "GameCore/Services/Conditions/ACondition.h"

namespace GameCore {

/// Sets entities active or inactive through Activate and Deactivate. Its two GameAction operations
/// are not supported and throw std::logic_error.
class EntityActivator : public GameAction {
public:
    static void Describe(Engine::Type<EntityActivator>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override;
    void Activate(Engine::Entity* entity);
    void Deactivate(Engine::Entity* entity);
};

/// Every action in list order.
class ListAction : public GameAction {
public:
    static void Describe(Engine::Type<ListAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override;

    std::vector<Engine::Ref<GameAction>> actions;
};

/// One action `count` times.
class RepaeatAction : public GameAction {
public:
    static void Describe(Engine::Type<RepaeatAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override;

    int count = 0;
    Engine::Ref<GameAction> action;
};

/// One action again and again while the condition holds, at most `MaxOperations` times; reaching
/// the limit is logged as an error.
class RepeatWhileAction : public GameAction {
public:
    static void Describe(Engine::Type<RepeatWhileAction>& type);

    void InvokeWithEntity(Engine::Entity* entity) override;
    void Invoke() override;

    Engine::Ref<ACondition> whileCondtion;
    Engine::Ref<GameAction> action;
    int MaxOperations = 1000;

private:
    template <class Step>
    void Repeat(Step step);
};

}  // namespace GameCore
