#pragma once
#include <optional>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Services/Conditions/LogicResover.h"
#include "QuestEngine/World/Damage/Faction.h"

namespace QuestEngine {

/// One test of whether a target may be hit; `Value` is its answer for the last target asked.
class ICanAttackChecker : public GameCore::ILogicElement {
public:
    virtual bool CanAttack(Engine::Entity* target) = 0;
};

/// Decides whether a target may be hit.
class ICanAttackResolver {
public:
    virtual ~ICanAttackResolver() = default;
    virtual bool CanAttack(Engine::Entity* target) = 0;
};

/// Attacks the target's faction when it is an enemy or not a friend. A target that owns no faction
/// gets the checker's authored value, not the answer about an earlier target.
class FactionChecker : public Engine::Component, public ICanAttackChecker {
public:
    static void Describe(Engine::Type<FactionChecker>& type);

    bool CanAttack(Engine::Entity* target) override;
    bool Value() const override { return _answer.value_or(_value); }

private:
    Engine::Ref<Faction> _myFacttion;
    /// The answer before any target, and for targets without a faction.
    bool _value = false;
    std::optional<bool> _answer;
};

/// Folds the answers of the checkers on its entity with its logic; with no checkers it answers
/// its default. The checkers are gathered once, when it wakes.
class CanAttackResolver : public Engine::Component, public ICanAttackResolver {
public:
    static void Describe(Engine::Type<CanAttackResolver>& type);

    void Woken() override;
    bool CanAttack(Engine::Entity* target) override;
    bool haveChekers() const { return _gathered; }

private:
    bool _defaultValue = true;
    Engine::Ref<GameCore::LogicResover> _logic;
    std::vector<Engine::Ref<GameCore::ILogicElement>> _chekers;
    bool _gathered = false;
};

}  // namespace QuestEngine
