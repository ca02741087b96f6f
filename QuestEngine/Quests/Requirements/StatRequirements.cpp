/*
 * Judges requirements against a StatType, either by its upgrade level or by how full it is. Both
 * kinds inherit the colouring of ARequirement, which calls their IsSatisfied, so _stat must be set
 * even when only the Description is wanted.
 */
#include "QuestEngine/Quests/Requirements/StatRequirements.h"

#include "Engine/Values/Format.h"

namespace QuestEngine {

// Data may read the properties NeededLevel, CurentLevel and FillImage of a stat requirement.
void StatRequirement::Describe(Engine::Type<StatRequirement>& type) {
    type.Base<ARequirement>()
        .Field("_neededLevel", &StatRequirement::_neededLevel)
        .Field("_stat", &StatRequirement::_stat)
        .Field("_rewardType", &StatRequirement::_rewardType)
        .Property("NeededLevel", &StatRequirement::NeededLevel)
        .Property("CurentLevel", &StatRequirement::CurentLevel)
        .Property("FillImage", &StatRequirement::FillImage);
}

bool StatRequirement::IsSatisfied() const {
    return CurentLevel() >= NeededLevel();
}

std::string StatRequirement::Description() {
    return Colored(Engine::Format("LVL {0}", NeededLevel()));
}

RewardIcons StatRequirement::Icon() {
    // The reward kind is optional: without one the map is empty, and a view looking up its size
    // class finds no icon.
    return _rewardType ? _rewardType->Icon() : RewardIcons{};
}

int StatRequirement::CurentLevel() const {
    return _stat->Level();
}

Engine::Sprite* StatRequirement::FillImage() const {
    return _stat->FillImage();
}

void StatRequirmentsByCurrentPercent::Describe(Engine::Type<StatRequirmentsByCurrentPercent>& type) {
    type.Base<ARequirement>()
        .Field("_stat", &StatRequirmentsByCurrentPercent::_stat)
        .Field("minValue", &StatRequirmentsByCurrentPercent::minValue)
        .Field("_icon", &StatRequirmentsByCurrentPercent::_icon);
}

bool StatRequirmentsByCurrentPercent::IsSatisfied() const {
    // Works the opposite way to the other requirements: it holds while the stat is low. The
    // comparison is strict, so with minValue 1 a full stat gives 1 < 1 and fails.
    return _stat->Current_value() / _stat->Max_value() < minValue;
}

std::string StatRequirmentsByCurrentPercent::Description() {
    // The share is printed as stored, not turned into a percentage: 1 means the whole maximum.
    return "Need " + _stat->Name() + " from " + Colored(Engine::Format("{0}", minValue));
}

}  // namespace QuestEngine
