/*
 * Runs the two optional hooks around a reward: PrepareForRewardShow invokes its variable
 * immediately, while OnRewardGeted schedules its variable through a delayed call.
 * RewardInfoAssetDecorator registers the same two operations and forwards them to the RewardInfo
 * it holds.
 */
#include "QuestEngine/Quests/Rewards/RewardInfo.h"

#include "Engine/Flow/Tween.h"

namespace QuestEngine {

void RewardInfo::Describe(Engine::Type<RewardInfo>& type) {
    type.Field("_reward", &RewardInfo::_reward)
        .Field("_prepareForRewardShowVariable", &RewardInfo::_prepareForRewardShowVariable)
        .Field("_rewardGetedVariable", &RewardInfo::_rewardGetedVariable);
}

void RewardInfo::PrepareForRewardShow() {
    if (_prepareForRewardShowVariable) _prepareForRewardShowVariable->Invoke();
}

void RewardInfo::OnRewardGeted() {
    // The delayed call captures this reference instead of the RewardInfo, so it can still run
    // after that object is gone.
    Engine::Ref<GameCore::WiredEventVariable> hook = _rewardGetedVariable;
    Engine::Tweens::DelayedCall(
        1,
        [hook] {
            if (hook) hook->Invoke();
        },
        true);
}

void RewardInfoAssetDecorator::Describe(Engine::Type<RewardInfoAssetDecorator>& type) {
    type.Field("_rewardInfo", &RewardInfoAssetDecorator::_rewardInfo)
        .Operation("OnRewardGeted", &RewardInfoAssetDecorator::OnRewardGeted)
        .Operation("PrepareForRewardShow", &RewardInfoAssetDecorator::PrepareForRewardShow);
}

void RewardData::Describe(Engine::Type<RewardData>& type) {
    type.Field("_info", &RewardData::_info);
}

std::string PayloadText(IRewardInfo* reward) {
    return reward ? PayloadText(reward->Reward()) : std::string("null");
}

}  // namespace QuestEngine
