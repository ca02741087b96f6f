#pragma once
#include "Engine/Core/Asset.h"
#include "GameCore/Foundation/Events/WiredEventVariable.h"
#include "QuestEngine/Quests/Rewards/RewardCount.h"

namespace QuestEngine {

/// A reward to hand out: one line with a hook before it is shown and one after it was paid.
class IRewardInfo {
public:
    virtual ~IRewardInfo() = default;
    virtual RewardCount& Reward() = 0;
    virtual void OnRewardGeted() = 0;
    virtual void PrepareForRewardShow() = 0;
};

/// A copy has its own line and shares the hooks.
class RewardInfo : public IRewardInfo {
public:
    static void Describe(Engine::Type<RewardInfo>& type);

    RewardCount& Reward() override { return _reward; }
    void PrepareForRewardShow() override;
    /// The got-hook fires a second later on the unscaled clock, so also while the game is paused.
    void OnRewardGeted() override;

    RewardCount _reward;
    Engine::Ref<GameCore::WiredEventVariable> _prepareForRewardShowVariable;
    Engine::Ref<GameCore::WiredEventVariable> _rewardGetedVariable;
};

/// A reward that can be referenced as an asset.
class RewardInfoAssetDecorator : public Engine::Asset, public IRewardInfo {
public:
    static void Describe(Engine::Type<RewardInfoAssetDecorator>& type);

    RewardCount& Reward() override { return _rewardInfo.Reward(); }
    void OnRewardGeted() override { _rewardInfo.OnRewardGeted(); }
    void PrepareForRewardShow() override { _rewardInfo.PrepareForRewardShow(); }

private:
    RewardInfo _rewardInfo;
};

/// The base of a day's record in the daily calendar.
class RewardData {
public:
    static void Describe(Engine::Type<RewardData>& type);

    IRewardInfo& Info() { return _info; }
    int Count() { return _info.Reward().Count(); }
    void SetCount(int count) { _info.Reward().SetCount(count); }

protected:
    RewardInfo _info;
};

std::string PayloadText(IRewardInfo* reward);

}  // namespace QuestEngine
