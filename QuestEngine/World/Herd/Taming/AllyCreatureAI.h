#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Entity.h"
#include "Engine/Core/Ref.h"
#include "Engine/Core/Transform.h"
#include "Engine/Types/Type.h"
#include "QuestEngine/World/Creatures/ContextHolder.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "QuestEngine/World/Damage/DamageValues.h"
#include "QuestEngine/World/Herd/Taming/IAlly.h"
#include "QuestEngine/World/Records/AnimalData.h"

namespace QuestEngine {

/// A free, tamed or young animal driven by its creature AI. Tamed, it follows its leader, joins the
/// player's fights and stands by the player when something attacks it.
class AllyCreatureAI : public Engine::Component, public IAlly, public IContextHolder {
public:
    static constexpr const char* PlayerTag = "Player";

    static void Describe(Engine::Type<AllyCreatureAI>& type);

    void Woken() override;

    Engine::Transform* transform() override { return &GetTransform(); }
    /// Before the AI has set itself up this waits for it; each such call waits once more.
    void Tame(Engine::Transform* target) override;
    bool IsTamed() const override { return _isTamed; }
    /// Hands the record on to every record-taking component of its entity, in component order.
    void Init(std::shared_ptr<AnimalData> data) override;
    std::shared_ptr<AnimalData> Data() const override { return _data; }
    Engine::Entity* entity() const override { return &GetEntity(); }

    /// A hit somewhere: a tamed animal joins the player's attack or turns on the player's attacker.
    void OnAttack(DamageSystem::DamageValues* hit);
    /// A creature died: when it was this animal's target, the fight is over.
    void OnNPCDeath(Engine::Transform* target);
    void OnNPCDeath(Engine::Entity* target);

private:
    /// Found when the entity wakes, or on first use when a wait for the AI's set-up ends before that.
    CreatureAI::CreatureAISystem& AI();

    Engine::Ref<CreatureAI::CreatureAISystem> _ai;
    bool _isTamed = false;
    std::shared_ptr<AnimalData> _data;
};

}  // namespace QuestEngine
