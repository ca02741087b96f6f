#pragma once
#include <optional>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "Engine/Wiring/WiredEvent.h"
#include "GameCore/Foundation/Events/TypedGameEvent.h"
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Foundation/Sets/ValueRuntimeSets.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "QuestEngine/World/Damage/AttackCheck.h"
#include "QuestEngine/World/Damage/DamageValues.h"

// The creature's events sit with the game's other typed events.
namespace QuestEngine {
using WiredEventCreature_AI = Engine::WiredEvent<CreatureAI::CreatureAISystem*>;
using GameEventCreature_AI = GameCore::TypedGameEvent<CreatureAI::CreatureAISystem*>;
using GameEventListenerCreature_AI = GameCore::TypedGameEventListener<CreatureAI::CreatureAISystem*>;
}  // namespace QuestEngine

namespace CreatureAI {

/// The creatures of a kind that are about, such as the wolves of the wood.
class Creature_AIRuntimeSet : public GameCore::RuntimeSet<CreatureAISystem*> {
public:
    static void Describe(Engine::Type<Creature_AIRuntimeSet>& type) { DescribeSet(type); }
};

/// Calls the frame and physics-step work of the creatures wired to it. Creatures normally go
/// through the dispatchers; this one serves scenes that gather some by hand.
class CreatureAIUpdateManager : public Engine::Component {
public:
    static void Describe(Engine::Type<CreatureAIUpdateManager>& type);

    /// The one kept, else the first in the scene, then kept.
    static CreatureAIUpdateManager* Instance();

    void AddAI(CreatureAISystem* ai);
    void RemoveAI(CreatureAISystem* ai);
    const std::vector<Engine::Ref<CreatureAISystem>>& AIs() const { return _ais; }

    void EveryFrame() override;
    void PhysicsStep() override;

private:
    static Engine::Ref<CreatureAIUpdateManager> _instance;
    std::vector<Engine::Ref<CreatureAISystem>> _ais;
};

/// May hit a creature unless its faction is held by one of the friendly-faction variables. A target
/// that is no creature gets the answer about the creature asked about before, or true.
class CreatureAIFationChecker : public Engine::Component, public QuestEngine::ICanAttackChecker {
public:
    static void Describe(Engine::Type<CreatureAIFationChecker>& type);

    bool CanAttack(Engine::Entity* target) override;
    bool Value() const override { return _value; }

private:
    Engine::Ref<GameCore::IntVariableRuntimeSet> _friendsFactions;
    bool _value = true;
};

/// The health of a target that is no creature, such as a practice dummy.
class CreatureAINonAIDamage : public Engine::Component, public QuestEngine::DamageSystem::IDamagable {
public:
    static void Describe(Engine::Type<CreatureAINonAIDamage>& type);

    void GetDamage(QuestEngine::DamageSystem::DamageValues* damageTaken) override;
    int Health() const { return _health; }

private:
    int _health = 100;
};

}  // namespace CreatureAI
