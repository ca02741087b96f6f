#pragma once
#include <vector>

#include "Engine/Core/Entity.h"
#include "Engine/Flow/Routine.h"
#include "QuestEngine/Quests/Rewards/RewardResolvers.h"

namespace QuestEngine {

/// Pays reward lines through a row of resolvers: each line goes to each resolver in turn, and the
/// next waits until that resolver has finished.
class RewardResolver : public Engine::Component {
public:
    static void Describe(Engine::Type<RewardResolver>& type);

    void Woken() override;
    void ResolveRewards(std::vector<RewardCount> rewards);
    void ResolveRewards(std::vector<IRewardInfo*> rewards);
    /// Hands one line to every resolver at once, without waiting.
    void ResloveRreward(RewardCount reward);

private:
    template <class Line>
    Engine::Routine Pay(std::vector<Line> lines);

    std::vector<Engine::Ref<Engine::Entity>> _rewardResolverHolders;
    std::vector<Engine::Ref<IRewardResolver>> _resovers;
};

}  // namespace QuestEngine
