#pragma once
#include "Engine/Core/Ref.h"
#include "QuestEngine/Quests/Requirements/Requirements.h"
#include "QuestEngine/Quests/Rewards/RewardKinds.h"
#include "QuestEngine/World/Stats/StatType.h"

namespace QuestEngine {

/// A stat upgraded to at least the needed level; its text is "LVL N", coloured.
class StatRequirement : public ARequirement {
public:
    static void Describe(Engine::Type<StatRequirement>& type);

    bool IsSatisfied() const override;
    /// The icons of its reward kind, by size class.
    RewardIcons Icon() override;
    std::string Description() override;

    int NeededLevel() const { return _neededLevel.Value(); }
    int CurentLevel() const;
    Engine::Sprite* FillImage() const;

private:
    GameCore::IntReference _neededLevel{1};
    Engine::Ref<StatType> _stat;
    Engine::Ref<UIReward> _rewardType;
};

/// A stat below a share of its maximum: with the default share of 1, any stat that is not full.
class StatRequirmentsByCurrentPercent : public ARequirement {
public:
    static void Describe(Engine::Type<StatRequirmentsByCurrentPercent>& type);

    bool IsSatisfied() const override;
    RewardIcons Icon() override { return IconsOf(_icon); }
    /// "Need STAT from SHARE", the share coloured.
    std::string Description() override;

private:
    Engine::Ref<StatType> _stat;
    float minValue = 1;
    std::vector<RewardIconData> _icon;
};

}  // namespace QuestEngine
