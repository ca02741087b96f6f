#pragma once
#include <string>

#include "Engine/Core/Object.h"
#include "Engine/Core/Ref.h"
#include "QuestEngine/Quests/Rewards/RewardKinds.h"

namespace QuestEngine {

/// A count of one reward kind. The kind is authored as an object (a kind asset, or an entity with a
/// kind component) and looked up on first use.
class RewardCount : public IMissionInfo {
public:
    static void Describe(Engine::Type<RewardCount>& type);

    RewardCount() = default;
    RewardCount(IRewardType* reward, int count);
    RewardCount(const RewardCount& rewardCount) = default;
    RewardCount& operator=(const RewardCount& rewardCount) = default;

    int Count() const { return _count; }
    void SetCount(int count) { _count = count; }
    /// Looked up once and kept, even if the authored object changes.
    IRewardType* Reward();

    RewardIcons Icon() override;
    std::string Description() override;
    /// New lines of the same kind; the count rounds half to even.
    RewardCount Double();
    RewardCount Half();

    /// Same kind and count.
    bool operator==(const RewardCount& other) const;

    int _count = 1;
    Engine::Ref<Engine::Object> _rewardObject;

private:
    Engine::Ref<IRewardType> _reward;
};

std::string PayloadText(const RewardCount& reward);

}  // namespace QuestEngine
