#include "QuestEngine/World/Herd/Taming/AllyCreatureAI.h"

#include "QuestEngine/World/Records/IAnimalDataInitializer.h"

namespace QuestEngine {

// What data may call:
//   Tame(target), Init(record)       also as a herd animal from code
//   OnAttack(hit)                    the hit events of the player and the creatures
//   OnNPCDeath(transform or entity)  the death events of the creatures
// and read IsTamed, Data.

namespace {

bool IsPlayer(const Engine::Entity* entity) {
    return entity && entity->Tag() == AllyCreatureAI::PlayerTag;
}

}  // namespace

void AllyCreatureAI::Describe(Engine::Type<AllyCreatureAI>& type) {
    using Self = AllyCreatureAI;
    type.Operation("Tame", &Self::Tame)
        .Operation("Init", &Self::Init)
        .Operation("OnAttack", &Self::OnAttack)
        .Operation("OnNPCDeath", static_cast<void (Self::*)(Engine::Transform*)>(&Self::OnNPCDeath))
        .Operation("OnNPCDeath", static_cast<void (Self::*)(Engine::Entity*)>(&Self::OnNPCDeath))
        .Property("IsTamed", &Self::IsTamed)
        .Property("Data", &Self::Data);
}

void AllyCreatureAI::Woken() {
    _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
}

CreatureAI::CreatureAISystem& AllyCreatureAI::AI() {
    if (!_ai) _ai = GetEntity().GetComponent<CreatureAI::CreatureAISystem>();
    return *_ai;
}

void AllyCreatureAI::Tame(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> leader(target);
    if (!leader) return;
    // Read from the entity: the AI finds its companions only when it wakes, which may be later.
    auto& initializer = GameCore::Checked(GetEntity().GetComponent<CreatureAI::CreatureAIInitializer>());
    if (!initializer.Initialized()) {
        initializer.Oninitialized().Add(this, std::function<void()>([this, leader] { Tame(leader.Get()); }));
        return;
    }
    CreatureAI::CreatureAISystem& ai = AI();
    // Re-seats the agent on the mesh where the animal stands.
    GameCore::Checked(ai.Agent()).Warp(GetTransform().Position());
    ai.SetBehaviour(CreatureAI::BehaviorType::Cautious);
    // Enemies stop looking for it, and it looks for nothing itself.
    ai.SetTagText("Untagged");
    ai.SetDetectionLayerMask(0);
    CreatureAI::CreatureAIEventsManager& commands = GameCore::Checked(ai.EventsManager());
    commands.TameCreature(leader.Get());
    commands.SetFollowerTarget(leader.Get());
    GameCore::Checked(ai.Behaviors()).CompanionBehavior();
    _isTamed = true;
}

void AllyCreatureAI::Init(std::shared_ptr<AnimalData> data) {
    _data = data;
    for (IAnimalDataInitializer* taker : GetEntity().GetComponents<IAnimalDataInitializer>())
        taker->Init(data);
}

void AllyCreatureAI::OnAttack(DamageSystem::DamageValues* hit) {
    if (!_isTamed || !hit) return;
    Engine::Entity* damager = hit->Damager();
    Engine::Entity* victim = hit->Target();
    if (damager) {
        if (auto* attacker = damager->GetComponent<CreatureAI::CreatureAISystem>();
            attacker && attacker->IsDead())
            return;
    }
    Engine::Entity* enemy = nullptr;
    if (IsPlayer(damager)) {
        enemy = victim;
    } else if (IsPlayer(victim)) {
        enemy = damager;
    }
    CreatureAI::CreatureAISystem& ai = AI();
    if (enemy) {
        GameCore::Checked(ai.EventsManager()).SetCombatTarget(&enemy->GetTransform());
        return;
    }
    // A fight between others calls it back to its leader, unless it is busy with one of its own.
    if (!ai.CurrentTarget()) {
        ai.SetCombatState(CreatureAI::CombatState::NotActive);
        GameCore::Checked(ai.EventsManager()).ResumeFollowing();
    }
}

void AllyCreatureAI::OnNPCDeath(Engine::Transform* target) {
    OnNPCDeath(target ? &target->GetEntity() : nullptr);
}

void AllyCreatureAI::OnNPCDeath(Engine::Entity* target) {
    CreatureAI::CreatureAISystem& ai = AI();
    Engine::Transform* current = ai.CurrentTarget();
    if (!current || !target || &current->GetEntity() != target) return;
    ai.SetCurrentTarget(nullptr);
    ai.SetCombatState(CreatureAI::CombatState::NotActive);
    ai.SetAttacking(false);
    if (_isTamed) ai.SetBehaviour(CreatureAI::BehaviorType::Companion);
}

}  // namespace QuestEngine
