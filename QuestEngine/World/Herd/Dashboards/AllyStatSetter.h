#pragma once
#include <memory>

#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "Engine/Types/Type.h"
#include "GameCore/Foundation/Variables/IntVariable.h"
#include "QuestEngine/World/Creatures/CreatureAICompanions.h"
#include "QuestEngine/World/Creatures/CreatureAISystem.h"
#include "QuestEngine/World/Records/IAnimalDataInitializer.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Gives a herd animal the player's health and hit: its health is the maximum of the player's
/// health stat, and each of its attacks hits as hard as the player does.
class AllyStatSetter : public Engine::Component, public IAnimalDataInitializer {
public:
    static void Describe(Engine::Type<AllyStatSetter>& type);

    void Woken() override;
    void Enabled() override;
    void FirstFrame() override;

    /// Only keeps the record.
    void Init(std::shared_ptr<AnimalData> data) override { _data = std::move(data); }
    std::shared_ptr<AnimalData> Data() const override { return _data; }

    /// Current and starting health become the whole part of the health stat's maximum.
    void UpdateHealth();
    void UpdateDamage();
    /// An upgrade of the health stat raises the animal's health with it.
    void OnUpgradeStat(StatType* stat);

private:
    Engine::Ref<StatType> _health;
    Engine::Ref<GameCore::IntVariable> _damage;
    Engine::Ref<CreatureAI::CreatureAISystem> _ai;
    std::shared_ptr<AnimalData> _data;
};

}  // namespace QuestEngine
