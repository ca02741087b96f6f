/*
 * Keeps an animal's swim and run speeds in step with the level of its energy stat. The first frame
 * notes the starting speeds, applies the present level and then listens for upgrades until the
 * component is destroyed.
 */
#include "QuestEngine/World/Stats/AnimalEnergyStatUpgadeSpeed.h"

#include "Engine/Core/Entity.h"
#include "GameCore/Foundation/Variables/SavableVariable.h"

namespace QuestEngine {

void AnimalEnergyStatUpgadeSpeed::Describe(Engine::Type<AnimalEnergyStatUpgadeSpeed>& type) {
    using Self = AnimalEnergyStatUpgadeSpeed;
    type.Field("_energyStat", &Self::_energyStat)
        .Field("_startSwimSpeed", &Self::_startSwimSpeed)
        .Field("_startRunSpeed", &Self::_startRunSpeed)
        .Operation("SetUpgrade", &Self::SetUpgrade);
}

void AnimalEnergyStatUpgadeSpeed::FirstFrame() {
    _animal = GetEntity().GetComponent<Engine::Animal>();
    // Both speeds must be read before SetUpgrade first runs, or the level would be counted into
    // the start.
    _startSwimSpeed = _animal->SwimSpeed();
    _startRunSpeed = _animal->RunSpeed();
    SetUpgrade(_energyStat.Get());
    _energyStat->OnUpgraded().AddListener(this, &AnimalEnergyStatUpgadeSpeed::SetUpgrade);
}

void AnimalEnergyStatUpgadeSpeed::Destroyed() {
    if (_energyStat) _energyStat->OnUpgraded().RemoveListener(this, &AnimalEnergyStatUpgadeSpeed::SetUpgrade);
}

void AnimalEnergyStatUpgadeSpeed::SetUpgrade(StatType* stat) {
    const float level = static_cast<float>(GameCore::Checked(stat).Level());
    // Built on the starting speed, so repeated calls do not pile up: 3 at level 2 gives 5 every
    // time.
    _animal->SetSwimSpeed(_startSwimSpeed + level);
    _animal->SetRunSpeed(_startRunSpeed + level);
}

}  // namespace QuestEngine
