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

void AllyCreatureAI::Tame(Engine::Transform* target) {
    Engine::Ref<Engine::Transform> leader(target);
    if (!leader) return;
    // Read from the entity: the AI finds its companions only when it wakes, which may come later.
    auto& initializer = GameCore::Checked(GetEntity().GetComponent<CreatureAI::CreatureAIInitializer>());
    if (!initializer.Initialized()) {
        initializer.Oninitialized().Add(this, std::function<void()>([this, leader] { Tame(leader.Get()); }));
        return;
    }
    CreatureAI::CreatureAISystem& ai = *_ai;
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
    if (enemy) {
        GameCore::Checked(_ai->EventsManager()).SetCombatTarget(&enemy->GetTransform());
        return;
    }
    // A fight between others calls it back to its leader, unless it is busy with one of its own.
    if (!_ai->CurrentTarget()) {
        _ai->SetCombatState(CreatureAI::CombatState::NotActive);
        GameCore::Checked(_ai->EventsManager()).ResumeFollowing();
    }
}

void AllyCreatureAI::OnNPCDeath(Engine::Transform* target) {
    OnNPCDeath(target ? &target->GetEntity() : nullptr);
}

void AllyCreatureAI::OnNPCDeath(Engine::Entity* target) {
    Engine::Transform* current = _ai->CurrentTarget();
    if (!current || !target || &current->GetEntity() != target) return;
    _ai->SetCurrentTarget(nullptr);
    _ai->SetCombatState(CreatureAI::CombatState::NotActive);
    _ai->SetAttacking(false);
    if (_isTamed) _ai->SetBehaviour(CreatureAI::BehaviorType::Companion);
}

}  // namespace QuestEngine
