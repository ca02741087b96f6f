/*
 * Collects resolvers from the holder entities on waking, then feeds reward lines to them. Both
 * ResolveRewards overloads start the Pay routine, which goes through the lines one after another,
 * whereas ResloveRreward bypasses the routine and offers its line directly.
 */
#include "QuestEngine/Quests/Rewards/RewardResolver.h"

#include "Engine/Flow/Wait.h"

namespace QuestEngine {

void RewardResolver::Describe(Engine::Type<RewardResolver>& type) {
    type.Field("_rewardResolverHolders", &RewardResolver::_rewardResolverHolders)
        .Operation("ResloveRreward", &RewardResolver::ResloveRreward);
}

void RewardResolver::Woken() {
    _resovers.clear();
    for (const auto& holder : _rewardResolverHolders)
        _resovers.emplace_back(holder ? holder->GetComponent<IRewardResolver>() : nullptr);
}

template <class Line>
Engine::Routine RewardResolver::Pay(std::vector<Line> lines) {
    // The routine owns the vector, so the lines stay available across the waits after the caller
    // has returned.
    for (Line line : lines) {
        for (Engine::Ref<IRewardResolver> resolver : _resovers) {
            // Holders without a resolver leave an empty slot, skipped here.
            if (!resolver) continue;
            resolver->Resolve(line);
            // One that does not pay this kind is passed at once; one destroyed meanwhile pays no more.
            if (resolver->Resolving())
                co_await Engine::While([resolver] { return resolver && resolver->Resolving(); });
        }
    }
}

void RewardResolver::ResolveRewards(std::vector<RewardCount> rewards) {
    StartRoutine(Pay(std::move(rewards)));
}

void RewardResolver::ResolveRewards(std::vector<IRewardInfo*> rewards) {
    StartRoutine(Pay(std::move(rewards)));
}

void RewardResolver::ResloveRreward(RewardCount reward) {
    for (const auto& resolver : _resovers)
        if (resolver) resolver->Resolve(reward);
}

}  // namespace QuestEngine
