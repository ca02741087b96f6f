#pragma once
#include "Engine/Animals/Animal.h"
#include "Engine/Core/Component.h"
#include "Engine/Core/Ref.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// Adds the energy stat's level to the animal's run and swim speeds, one unit a level.
class AnimalEnergyStatUpgadeSpeed : public Engine::Component {
public:
    static void Describe(Engine::Type<AnimalEnergyStatUpgadeSpeed>& type);

    void FirstFrame() override;
    void Destroyed() override;
    void SetUpgrade(StatType* stat);

private:
    Engine::Ref<StatType> _energyStat;
    Engine::Ref<Engine::Animal> _animal;
    float _startSwimSpeed = 0;
    float _startRunSpeed = 0;
};

}  // namespace QuestEngine
