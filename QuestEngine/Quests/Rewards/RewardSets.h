#pragma once
#include "GameCore/Foundation/Sets/RuntimeSet.h"
#include "GameCore/Services/Conditions/RuntimeSetIsEmpty.h"
#include "QuestEngine/Quests/Rewards/RewardEvents.h"

namespace QuestEngine {

/// Reward lines gathered at run time, announced on add and remove.
class RewardCountRuntimeSet : public GameCore::RuntimeSet<RewardCount> {
public:
    static void Describe(Engine::Type<RewardCountRuntimeSet>& type) { DescribeSet(type); }
};

/// True while the set holds no line.
class RewardsCountIsEmpty : public GameCore::RuntimeSetIsEmpty<RewardCount> {
public:
    static void Describe(Engine::Type<RewardsCountIsEmpty>& type) {
        type.Base<GameCore::ACondition>().Field("_set", &RewardsCountIsEmpty::_set);
    }
    const GameCore::RuntimeSet<RewardCount>& set() const override;

private:
    Engine::Ref<RewardCountRuntimeSet> _set;
};

}  // namespace QuestEngine
